#include "question_picture.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>

namespace picture_generator {
namespace {

int floorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

struct InkExtent {
    int left = 1 << 30, right = -(1 << 30);
};

InkExtent extentOf(const std::vector<PlacedGlyph>& line) {
    InkExtent e;
    for (const PlacedGlyph& p : line) {
        if (p.glyph->width == 0) continue;
        e.left = std::min(e.left, p.column);
        e.right = std::max(e.right, p.column + p.glyph->width - 1);
    }
    return e;
}

// Evenly spread `delta` pixels over `gaps`, as whole pixels: the gaps that
// take one pixel more lie evenly apart.
std::vector<int> evenly(int delta, size_t gaps) {
    std::vector<int> out;
    const int n = static_cast<int>(gaps);
    for (int k = 0; k < n; ++k) out.push_back(floorDiv((k + 1) * delta + n / 2, n) - floorDiv(k * delta + n / 2, n));
    return out;
}

// Picks `count` of the letter gaps to change by a pixel: when widening the
// tightest, when narrowing the loosest, and among equals those farthest from
// the gaps already picked, so that the changes lie spread along the line.
// Narrowing keeps a blank column between two letters wherever it can.
std::vector<bool> pickLetterGaps(const std::vector<int>& room, int count, bool widen) {
    const int n = static_cast<int>(room.size());
    int roomy = 0;
    for (int r : room) roomy += r >= 2;
    const bool keepApart = !widen && roomy >= count;
    std::vector<bool> picked(room.size(), false);
    for (int round = 0; round < count; ++round) {
        int best = -1, bestRoom = 0, bestFar = -1;
        for (int i = 0; i < n; ++i) {
            if (picked[static_cast<size_t>(i)]) continue;
            if (keepApart && room[static_cast<size_t>(i)] < 2) continue;
            int far = n;
            for (int j = 0; j < n; ++j)
                if (picked[static_cast<size_t>(j)]) far = std::min(far, std::abs(i - j));
            const int r = room[static_cast<size_t>(i)];
            const bool better = best < 0 || (widen ? r < bestRoom : r > bestRoom) || (r == bestRoom && far > bestFar);
            if (better) {
                best = i;
                bestRoom = r;
                bestFar = far;
            }
        }
        picked[static_cast<size_t>(best)] = true;
    }
    return picked;
}

// Widens or narrows a line by `delta` pixels. The word spaces (4 px in the
// type) take it first, down to 3 px or up to 6 px; then at most every second
// letter gap, by a pixel, narrowing none to touching; then the spaces again, down to 2 px or up to 7 px; and
// last every letter gap, by a pixel. Returns the change at each gap that
// changes, in order along the line.
std::vector<int> spread(std::vector<PlacedGlyph>& line, int delta, const std::string& text) {
    std::vector<bool> wordGap(line.size(), false);
    std::vector<size_t> letterAt;
    std::vector<int> room;  // blank columns between the two letters of each letter gap
    int words = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const GlyphBitmap& a = *line[i - 1].glyph;
        const GlyphBitmap& b = *line[i].glyph;
        if (a.width == 0 && b.width != 0) {
            wordGap[i] = true;
            ++words;
        }
        if (a.width != 0 && b.width != 0) {
            letterAt.push_back(i);
            room.push_back(line[i].column - (line[i - 1].column + a.width));
        }
    }
    const int letters = static_cast<int>(letterAt.size());
    int roomy = 0;  // letter gaps that can narrow and still keep the letters apart
    for (int r : room) roomy += r >= 2;
    int atSpaces = 0, atLetters = 0;
    auto take = [&](int& into, int low, int high) {
        const int rest = delta - atSpaces - atLetters;
        into += std::clamp(rest, low - into, high - into);
    };
    take(atSpaces, -words, 2 * words);
    take(atLetters, -std::min(letters / 2, roomy), letters / 2);
    take(atSpaces, -2 * words, 3 * words);
    take(atLetters, -letters, letters);
    if (atSpaces + atLetters != delta) throw std::runtime_error("line cannot be set to its width: " + text);

    const std::vector<int> w = evenly(atSpaces, static_cast<size_t>(words));
    const std::vector<bool> l = pickLetterGaps(room, std::abs(atLetters), atLetters > 0);
    std::vector<int> step(line.size(), 0);
    for (size_t i = 0, k = 0; i < line.size(); ++i)
        if (wordGap[i]) step[i] += w[k++];
    for (size_t k = 0; k < letterAt.size(); ++k)
        if (l[k]) step[letterAt[k]] += atLetters > 0 ? 1 : -1;
    std::vector<int> change;
    int shift = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (step[i] != 0 || wordGap[i]) change.push_back(step[i]);
        shift += step[i];
        line[i].column += shift;
    }
    return change;
}

}  // namespace

int naturalWidth(BitmapType& type, const QString& text) {
    const InkExtent e = extentOf(type.setLine(text));
    return e.right - e.left + 1;
}

QImage drawQuestionPicture(const picture_tables::QuestionPicture& picture, BitmapType& type, std::ostream& log) {
    using picture_tables::InkLevel;
    using picture_tables::PaperLevel;
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(qRgb(PaperLevel, PaperLevel, PaperLevel));
    log << picture.file << '\n';
    for (const picture_tables::TextLine& row : picture.lines) {
        const QString text = QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size()));
        std::vector<PlacedGlyph> line = type.setLine(text);
        const InkExtent natural = extentOf(line);
        const int right = row.ink.right + row.overBy;
        const int delta = (right - row.ink.left) - (natural.right - natural.left);
        const std::vector<int> change = spread(line, delta, std::string(row.text));
        const InkExtent set = extentOf(line);
        const int offset = row.ink.left - set.left;
        log << "  " << row.text << "\n    natural width " << natural.right - natural.left + 1 << ", set to "
            << right - row.ink.left + 1 << ", gaps";
        for (int c : change) log << ' ' << (c > 0 ? "+" : "") << c;
        log << '\n';
        for (const PlacedGlyph& p : line) {
            const GlyphBitmap& g = *p.glyph;
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x) {
                    if (!g.at(x, y)) continue;
                    const int px = offset + p.column + x;
                    const int py = row.baseline + g.top + y;
                    if (px < 0 || py < 0 || px >= image.width() || py >= image.height())
                        throw std::runtime_error("line leaves the picture: " + std::string(row.text));
                    image.setPixel(px, py, qRgb(InkLevel, InkLevel, InkLevel));
                }
        }
    }
    return image;
}

}  // namespace picture_generator
