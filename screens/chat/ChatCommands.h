#pragma once
// Harness view of the chat window:
//   chat             the window's state: shown, connection, channels, input, lines (also the
//                    dump's "chat" section)
//   chat show|hide   what the hub's chat button and the window's close button do
// Neither shows the backup id.
void installChatCommands();
