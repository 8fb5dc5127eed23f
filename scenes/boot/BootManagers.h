#pragma once
// Every boot scene starts from what is on disk: the shared managers exist (each init makes its
// singleton only once) and the progress in memory is read again from the save file, so a scene
// shows what the scene before it stored, whatever that scene held in memory.
void restartBootManagers();
