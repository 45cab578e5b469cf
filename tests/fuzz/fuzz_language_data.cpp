// The "-language-data-path" file, read by the engine's JSON and binary localisation managers.
#include "cocostudio/LocalizationManager.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::writeScratch("language", data, size);
    for (cocostudio::ILocalizationManager* manager :
         {cocostudio::JsonLocalizationManager::getInstance(), cocostudio::BinLocalizationManager::getInstance()}) {
        manager->initLanguageData(path);
        manager->getLocalizationString("start");
    }
    return 0;
}
