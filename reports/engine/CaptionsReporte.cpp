/*
 * Turns a report key into a list of control and text pairs and writes them to a design through a
 * callback. The key is reduced to its number, and that number picks one group: filter line,
 * subreport title, cash movement headings, or known with nothing to set. Building the list comes
 * before any writing, so the first control that refuses its text ends the run with a message. The
 * free function at the end ties this to a real design and reduces the result to true or false.
 */
#include "CaptionsReporte.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>

#include "CadenasReportes.h"
#include "EleccionDisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"

namespace {
// The reports whose design prints the user's filters in fldFiltro.
constexpr int kConFiltro[] = {2,   5,   9,   11,  16,  22,  23,  24,  25,  26,  27,  32,  33,  34,  35,  36,  37,
                              38,  39,  40,  41,  43,  44,  45,  46,  47,  52,  53,  54,  56,  58,  59,  61,  62,
                              63,  64,  65,  66,  67,  68,  70,  73,  74,  75,  76,  84,  85,  86,  87,  88,  89,
                              90,  91,  92,  93,  94,  96,  97,  98,  100, 102, 103, 104, 106, 107, 110, 111, 112,
                              113, 116, 117, 118, 120, 122, 123, 124, 125, 126, 127, 128, 131};
// Keys that are known and set nothing.
constexpr int kSinTextos[] = {60, 78, 79, 80, 81, 82, 83, 99, 105, 108, 109, 114, 115, 119, 121, 129, 130};

// hasta points one past the last element, as std::end gives it. The search is linear, so the
// tables need not stay sorted.
bool esta(const int* desde, const int* hasta, int n) { return std::find(desde, hasta, n) != hasta; }

// The fixed titles of the subreport keys: a string of the table, or a text.
QString tituloSubreporte(int n, bool& hay) {
  // Taken as found until the default case says otherwise, so a new title needs only its own case.
  // The flag, not an empty string, tells that a key has no title.
  hay = true;
  switch (n) {
    case 4: return CadenasReportes::texto(45145);
    case 7: return CadenasReportes::texto(45148);
    case 8: return CadenasReportes::texto(45153);
    case 10: return CadenasReportes::texto(45210);
    case 14: return CadenasReportes::texto(45218);
    case 15: return CadenasReportes::texto(45219);
    case 30: return CadenasReportes::texto(45233);
    case 31: return CadenasReportes::texto(45234);
    // The daily summary's cash flow and department sections head themselves
    // like the others.
    case 42: return QStringLiteral("FLUJO DE CAJA EN VENTAS");
    case 57: return QStringLiteral("VENTAS POR DEPARTAMENTO");
    case 101: return QStringLiteral("VENTAS POR CLASE DE DEPARTAMENTO");
    default: hay = false; return {};
  }
}

QString producto() {
  const QString n = QCoreApplication::applicationName();
  return n.isEmpty() ? QStringLiteral("Velmora") : n;
}
}  // namespace

QString CaptionsReporte::MensajePlantillaIncorrecta() {
  // The first two strings stand on consecutive lines and the third follows after an empty line.
  return CadenasReportes::texto(45215) + u'\n' + CadenasReportes::texto(45216) + QStringLiteral("\n\n") +
         CadenasReportes::texto(45213);
}

CaptionsReporte::Resultado CaptionsReporte::Establecer(const QString& claveReporte, const QString& descripcionFiltro,
                                                       const FijarTexto& fijar, const QString& titulo) {
  // A negative number means the key yielded none; it ends here without touching the design or
  // showing a message.
  const int n = EleccionDisenoReporte::NumeroDeClave(claveReporte);
  if (n < 0) return Resultado::SinTextos;

  struct Texto {
    QString control, texto;
  };
  QList<Texto> textos;
  bool hayTitulo = false;
  const QString tituloFijo = tituloSubreporte(n, hayTitulo);
  // The first group that holds the number wins, so a number belongs in one group only. Adding a
  // number with a fixed title to kConFiltro, for instance, would silently drop that title.
  if (esta(std::begin(kConFiltro), std::end(kConFiltro), n)) {
    textos = {{QStringLiteral("fldFiltro"), descripcionFiltro}};
  } else if (n == 3) {
    textos = {{QStringLiteral("lblCondicionFiltro01"), descripcionFiltro}};
  } else if (hayTitulo) {
    textos = {{QStringLiteral("lblTitulo"), tituloFijo}};
  } else if (n == 6) {
    textos = {{QStringLiteral("lblCodigo"), clsZelReportes::TextoSinDosPuntos(CadenasReportes::texto(35174))},
              {QStringLiteral("lblTipoOperacion"), clsZelReportes::TextoSinDosPuntos(CadenasReportes::texto(35196))},
              {QStringLiteral("lblDebe"), clsZelReportes::TextoSinDosPuntos(CadenasReportes::texto(35205))},
              {QStringLiteral("lblHaber"), clsZelReportes::TextoSinDosPuntos(CadenasReportes::texto(35206))},
              {QStringLiteral("lblTitulo"), CadenasReportes::texto(45147)}};
  } else if (!esta(std::begin(kSinTextos), std::end(kSinTextos), n)) {
    // Numbers in kSinTextos pass this test with an empty list, so the loop below does not run and
    // they answer Establecidos. Key 60 is such a case, while 12, which is in no group, answers
    // SinTextos.
    return Resultado::SinTextos;
  }

  for (const Texto& t : textos) {
    // An empty callback counts as a missing control, since calling an empty std::function would
    // throw. For key 6, a design without lblDebe keeps the two headings already written and gets
    // neither lblHaber nor lblTitulo.
    if (!fijar || !fijar(t.control, t.texto)) {
      ServicioMensajes::MsgBox(MensajePlantillaIncorrecta(), vb::OKOnly | vb::Exclamation,
                               titulo.isEmpty() ? producto() : titulo);
      return Resultado::ErrorPlantilla;
    }
  }
  return Resultado::Establecidos;
}

// False covers two cases: a key with no texts, where nothing was shown, and a missing control,
// where the user has already seen the message. The lambda may hold the design by reference because
// it is used only during this call.
bool EstablecerCaptionsReporte(clsZelReportes& reportes, const QString& claveReporte, ReporteGrafico& diseno,
                               const QString& descripcionFiltro) {
  return CaptionsReporte::Establecer(claveReporte, descripcionFiltro,
                                     [&diseno](const QString& control, const QString& texto) {
                                       return diseno.FijarTexto(control, texto);
                                     },
                                     reportes.NombreProducto()) == CaptionsReporte::Resultado::Establecidos;
}
