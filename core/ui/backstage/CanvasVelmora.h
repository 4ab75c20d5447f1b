#pragma once
#include <QDate>
#include <QString>

// The program's two drawings as vector markup (SVG, which the program's
// labels and windows render): the company illustration and the logo, with
// its end-of-year variant. They are long texts, built once and kept for the
// process so that the start page, refreshed every half minute, reuses them.
// Also the escaping of plain text for markup attributes and content.
class CanvasVelmora {
 public:
  // 71.067 x 289.533: six outlined leaves and stem. Built on the first call
  // and kept for good.
  static QString XamlIlustracionCompania();

  // The logo. With SinCache (the splash window) always the normal variant,
  // and nothing is kept afterwards. Without it, the kept logo; when none is
  // kept, the end-of-year variant from 13 to 31 December, else the normal
  // one, built and kept.
  static QString XamlLogotipo(bool SinCache);
  static QString XamlLogotipo(bool SinCache, const QDate& hoy);

  // True from 13 to 31 December of the computer's date.
  static bool EsTemporadaNavidad();
  static bool EsTemporadaNavidad(const QDate& hoy);

  // The text made safe inside markup, by character entities: "&" first (so
  // the entities put in are never escaped twice), then each CR LF pair as
  // one line break, the apostrophe, the double quote, "<" and ">". Lone CR or
  // LF characters are left as they are.
  static QString EscaparTextoXaml(const QString& texto);

  // Sizes of the drawings, as their markup declares them.
  static constexpr const char* kAnchoIlustracion = "71.067";
  static constexpr const char* kAltoIlustracion = "289.533";
  static constexpr const char* kAnchoLogo = "339.946";
  static constexpr const char* kAltoLogo = "98.472";
  static constexpr const char* kAnchoLogoNavidad = "471.056";
  static constexpr const char* kAltoLogoNavidad = "185.498";
};
