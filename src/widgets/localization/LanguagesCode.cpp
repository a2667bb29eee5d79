// The table of ISO 639-1 codes and the name-based code lookup.
#include "widgets/localization/LanguagesCode.h"

#include <array>
#include <fmt/format.h>

#include "platform/core/Log.h"

namespace onestroke {
namespace {

// Finds a two-letter code for a language by searching for its enumeration name inside the English
// names of a fixed table. GetCode takes the name from LanguageName and scans from the top, and the
// first entry containing that name wins. The order of the rows is therefore part of the result,
// not just a matter of layout. Rows may hold several names separated by commas, or a remark in
// brackets, which is why the search looks for a part of the text and not for equality. Store gives
// read access to the same rows.
constexpr std::array<LanguageCodeEntry, LanguagesCode::kEntryCount> kStore = {{
    {"ab", "Abkhaz"}, {"aa", "Afar"}, {"af", "Afrikaans"}, {"ak", "Akan"}, {"sq", "Albanian"},
    {"am", "Amharic"}, {"ar", "Arabic"}, {"an", "Aragonese"}, {"hy", "Armenian"}, {"as", "Assamese"},
    {"av", "Avaric"}, {"ae", "Avestan"}, {"ay", "Aymara"}, {"az", "Azerbaijani"}, {"bm", "Bambara"},
    {"ba", "Bashkir"}, {"eu", "Basque"}, {"be", "Belarusian"}, {"bn", "Bengali, Bangla"}, {"bh", "Bihari"},
    {"bi", "Bislama"}, {"bs", "Bosnian"}, {"br", "Breton"}, {"bg", "Bulgarian"}, {"my", "Burmese"},
    {"ca", "Catalan, Valencian"}, {"ch", "Chamorro"}, {"ce", "Chechen"}, {"ny", "Chichewa, Chewa, Nyanja"},
    {"zh", "Chinese"}, {"cv", "Chuvash"}, {"kw", "Cornish"}, {"co", "Corsican"}, {"cr", "Cree"},
    {"hr", "Croatian"}, {"cs", "Czech"}, {"da", "Danish"}, {"dv", "Divehi, Dhivehi, Maldivian"},
    {"nl", "Dutch"}, {"en", "English"}, {"eo", "Esperanto"}, {"et", "Estonian"}, {"ee", "Ewe"},
    {"fo", "Faroese"}, {"fj", "Fijian"}, {"fi", "Finnish"}, {"fr", "French"},
    {"ff", "Fula, Fulah, Pulaar, Pular"}, {"gl", "Galician"}, {"ka", "Georgian"}, {"de", "German"},
    {"el", "Greek, Modern"}, {"gn", "Guaraní"}, {"gu", "Gujarati"}, {"ht", "Haitian, Haitian Creole"},
    {"ha", "Hausa"}, {"he", "Hebrew (modern)"}, {"hz", "Herero"}, {"hi", "Hindi"}, {"ho", "Hiri Motu"},
    {"hu", "Hungarian"}, {"ia", "Interlingua"}, {"id", "Indonesian"}, {"ie", "Interlingue"}, {"ga", "Irish"},
    {"ig", "Igbo"}, {"ik", "Inupiaq"}, {"io", "Ido"}, {"is", "Icelandic"}, {"it", "Italian"},
    {"iu", "Inuktitut"}, {"ja", "Japanese"}, {"jv", "Javanese"}, {"kl", "Kalaallisut, Greenlandic"},
    {"kn", "Kannada"}, {"kr", "Kanuri"}, {"ks", "Kashmiri"}, {"kk", "Kazakh"}, {"km", "Khmer"},
    {"ki", "Kikuyu, Gikuyu"}, {"rw", "Kinyarwanda"}, {"ky", "Kyrgyz"}, {"kv", "Komi"}, {"kg", "Kongo"},
    {"ko", "Korean"}, {"ku", "Kurdish"}, {"kj", "Kwanyama, Kuanyama"}, {"la", "Latin"},
    {"lb", "Luxembourgish, Letzeburgesch"}, {"lg", "Ganda"}, {"li", "Limburgish, Limburgan, Limburger"},
    {"ln", "Lingala"}, {"lo", "Lao"}, {"lt", "Lithuanian"}, {"lu", "Luba-Katanga"}, {"lv", "Latvian"},
    {"gv", "Manx"}, {"mk", "Macedonian"}, {"mg", "Malagasy"}, {"ms", "Malay"}, {"ml", "Malayalam"},
    {"mt", "Maltese"}, {"mi", "Māori"}, {"mr", "Marathi (Marāṭhī)"}, {"mh", "Marshallese"},
    {"mn", "Mongolian"}, {"na", "Nauru"}, {"nv", "Navajo, Navaho"}, {"nb", "Norwegian Bokmål"},
    {"nd", "North Ndebele"}, {"ne", "Nepali"}, {"ng", "Ndonga"}, {"nn", "Norwegian Nynorsk"},
    {"no", "Norwegian"}, {"ii", "Nuosu"}, {"nr", "South Ndebele"}, {"oc", "Occitan"},
    {"oj", "Ojibwe, Ojibwa"}, {"cu", "Old Church Slavonic, Church Slavic, Old Bulgarian"}, {"om", "Oromo"},
    {"or", "Oriya"}, {"os", "Ossetian, Ossetic"}, {"pa", "Panjabi, Punjabi"}, {"pi", "Pāli"},
    {"fa", "Persian (Farsi)"}, {"pl", "Polish"}, {"ps", "Pashto, Pushto"}, {"pt", "Portuguese"},
    {"qu", "Quechua"}, {"rm", "Romansh"}, {"rn", "Kirundi"}, {"ro", "Romanian"}, {"ru", "Russian"},
    {"sa", "Sanskrit (Saṁskṛta)"}, {"sc", "Sardinian"}, {"sd", "Sindhi"}, {"se", "Northern Sami"},
    {"sm", "Samoan"}, {"sg", "Sango"}, {"sr", "Serbian"}, {"gd", "Scottish Gaelic, Gaelic"}, {"sn", "Shona"},
    {"si", "Sinhala, Sinhalese"}, {"sk", "Slovak"}, {"sl", "Slovene"}, {"so", "Somali"},
    {"st", "Southern Sotho"}, {"es", "Spanish, Castilian"}, {"su", "Sundanese"}, {"sw", "Swahili"},
    {"ss", "Swati"}, {"sv", "Swedish"}, {"ta", "Tamil"}, {"te", "Telugu"}, {"tg", "Tajik"}, {"th", "Thai"},
    {"ti", "Tigrinya"}, {"bo", "Tibetan Standard, Tibetan, Central"}, {"tk", "Turkmen"}, {"tl", "Tagalog"},
    {"tn", "Tswana"}, {"to", "Tonga (Tonga Islands)"}, {"tr", "Turkish"}, {"ts", "Tsonga"}, {"tt", "Tatar"},
    {"tw", "Twi"}, {"ty", "Tahitian"}, {"ug", "Uyghur, Uighur"}, {"uk", "Ukrainian"}, {"ur", "Urdu"},
    {"uz", "Uzbek"}, {"ve", "Venda"}, {"vi", "Vietnamese"}, {"vo", "Volapük"}, {"wa", "Walloon"},
    {"cy", "Welsh"}, {"wo", "Wolof"}, {"fy", "Western Frisian"}, {"xh", "Xhosa"}, {"yi", "Yiddish"},
    {"yo", "Yoruba"}, {"za", "Zhuang, Chuang"},
}};

}  // namespace

// The span points straight at the constant table without copying it, so it stays valid for the
// whole run and shows the rows in the order GetCode searches them.
std::span<const LanguageCodeEntry> LanguagesCode::Store() { return kStore; }

std::string_view LanguagesCode::GetCode(Language language) {
  // An out-of-range value arrives here as "Unknown", because LanguageName replaces it, and then
  // takes the fallback at the end.
  const std::string_view name = LanguageName(language);
  // The match is case-sensitive and may lie anywhere in the entry: "Greek" is found in "Greek,
  // Modern" and gives "el". "Bulgarian" also occurs in the Church Slavonic row, but the "bg" row
  // comes earlier and wins. "Norwegian" stops at the Bokmål row and gives "nb", since that row
  // stands before the plain "no" one. Moving or rewording rows can change such answers.
  for (const auto& entry : kStore)
    if (entry.englishName.find(name) != std::string_view::npos) return entry.code;
  // Reached when no row contains the name, as with "Unknown". The failure is logged and the caller
  // still gets a usable code, so a result of "en" alone does not prove that the language was
  // English.
  Log::Error(fmt::format("Cannot Find Language Code Of  {0}", name));
  return "en";
}

}  // namespace onestroke
