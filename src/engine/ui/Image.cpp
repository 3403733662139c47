#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/ui/Layouts.h"

namespace rt {

void Image::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("sprite", sprite);
    field("sliced", sliced);
    field("preserveAspect", preserveAspect);
}

void Image::Paint(Painter& painter, const Bounds& rect, Color shade) const {
    if (!sprite) return painter.DrawRect(rect, shade);
    const Vec2 size = preserveAspect ? ScaleTo(sprite->PixelSize(), rect.Size(), AspectMode::kFit) : rect.Size();
    const DrawMode mode = sliced ? DrawMode::kSliced : DrawMode::kSimple;
    painter.DrawSprite(*sprite, Bounds::Around(rect.Center(), size), shade, mode, 1);
}

void RawImage::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("texture", texture);
}

void RawImage::Paint(Painter& painter, const Bounds& rect, Color shade) const {
    if (texture) painter.DrawRect(rect, shade, texture);
}

}  // namespace rt
