#pragma once

// What the computer does once a batch has ended (Tools, "When Done").
enum class PowerAction {
    None,     // "Do Nothing"
    Sleep,    // "Sleep"
    ShutDown, // "Shut Down"
};
