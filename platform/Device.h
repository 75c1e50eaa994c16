#pragma once

#include "engine/core/Reflect.h"

#include <string>

namespace platform {

ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech,
     Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian,
     Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish,
     Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai,
     Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown)

ENUM(DeviceFamily, Android, iOS, Other)

/// Facts about the device, as service<Device>(). Where no platform provides one, as in the driver,
/// it is a nameless device set to English.
struct Device {
    std::string uniqueId; ///< The same at every launch; empty when the device has none.
    SystemLanguage language = SystemLanguage::English;
    std::string name, model, operatingSystem;
    DeviceFamily family = DeviceFamily::Other;
};

} // namespace platform
