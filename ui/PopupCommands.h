#pragma once
// Harness commands over popups and toasts, and the dump section of the toasts on screen:
//   popup VALUE|CLASS        build popup VALUE (42..44 without pictures), or a popup no value names by its
//                            class (PopupKingdomCopy), and show it on the scene
//   popup_close [all|reset]  close the newest popup, every popup, or all above the two oldest
//   toast TEXT...            show a message toast over the running scene
void installPopupCommands();
