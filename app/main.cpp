#include "app/project.h"

int main() { forms::Start(app::Project()); }
