// Arrows: stored form, copying, identity bytes and mirroring.
#include "model/arrow_piece.h"

#include "core/byte_stream.h"
#include "core/exception.h"
#include "model/board_types.h"

// The header is reset first and kind is set after it, so every arrow is marked as an Arrow
// whatever reset leaves in that field.
ArrowPiece::ArrowPiece() {
    reset();
    kind = ObjectKind::Arrow;
}

// Reads two bytes, direction then colour set, matching write and storedSize. An IOException from
// either read frees the half-built arrow and yields null.
ArrowPiece* ArrowPiece::read(ByteStream& stream) {
    ArrowPiece* arrow = new ArrowPiece();
    try {
        arrow->direction = static_cast<uint8_t>(stream.readU8());
        arrow->colourSet = static_cast<int32_t>(stream.readU8());
    } catch (IOException* e) {
        deleteException(e);
        delete arrow;
        return nullptr;
    }
    // An unset tileX makes isPlaced false.
    arrow->tileX = kUnsetByte;  // read arrows wait in the toolbar
    arrow->tileY = 0;
    return arrow;
}

void ArrowPiece::write(ByteStream& stream) const {
    stream.writeU8(direction);
    stream.writeU8(static_cast<uint8_t>(colourSet));
}

ArrowPiece* ArrowPiece::clone() const {
    ArrowPiece* copy = new ArrowPiece();
    // Assigning through the LevelObjectHeader base copies only the header fields, and colourSet is
    // copied after it. spriteElement stays null, so the copy has no toolbar image.
    static_cast<LevelObjectHeader&>(*copy) = *this;
    copy->colourSet = colourSet;
    return copy;
}

void ArrowPiece::addToChecksum(ProductSumChecksum& check) const {
    addChecksumByte(check, static_cast<uint8_t>(colourSet));
    addChecksumByte(check, direction);
}

// Only East and West swap; North and South stay as they are.
void ArrowPiece::mirror() {
    if (direction == Direction::East) direction = Direction::West;
    else if (direction == Direction::West) direction = Direction::East;
}
