// The stored pictures are compiled in as Qt resources (see CMakeLists.txt);
// this unit only gives the library a body.
namespace quiz_assets {
int linked = 0;
}
