#pragma once
// A question picture: its lines of two-colour type on the light grey page,
// each line set so that its ink fills the columns of its table exactly.

#include <QImage>

#include "bitmap_type.h"
#include "picture_tables.h"

#include <iosfwd>

namespace picture_generator {

// Draws the picture; writes how each line was spaced to `log`.
// Width of the ink of a text set with the font's own spacing.
int naturalWidth(BitmapType& type, const QString& text);

QImage drawQuestionPicture(const picture_tables::QuestionPicture& picture, BitmapType& type, std::ostream& log);

}  // namespace picture_generator
