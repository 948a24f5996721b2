#pragma once
// Inside the layer only: design colours as Qt colours.
#include "Color.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace platform {

inline QColor toQColor(Color color)
{
    if (color == SystemWindowColor)
        return QGuiApplication::palette().color(QPalette::Base);
    if (color == SystemButtonFace)
        return QGuiApplication::palette().color(QPalette::Button);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace platform
