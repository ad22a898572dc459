#include "save/save_game.h"

#include "platform/log.h"

bool writeSaveGame(const std::string& fileName)
{
    logMessage("Saving is not available in this build: %s was not written", fileName.c_str());
    return false;
}
