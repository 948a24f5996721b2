#pragma once
// The keys a control acts on, whatever the keyboard or switch that sends them.
namespace platform {

enum class Key {
    Activate, // Space or Enter
    Cancel,   // Escape
    Left,
    Right,
    Up,
    Down,
    Next,     // Tab
    Previous, // Shift+Tab
};

} // namespace platform
