// The texts a design gets by report key: the filter line, report 3's
// label, the fixed subreport titles, report 6's headings, the template
// message on a missing control and nothing at all for the other keys.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/CaptionsReporte.h"
#include "MensajesGuionados.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// The number goes in without padding, "REPORTES_6" and not "REPORTES_06", because the keys are
// compared exactly.
QString clave(int n) { return QStringLiteral("REPORTES_%1").arg(n); }

// A design as a set of control names; what was set, in order.
struct DisenoFalso {
  std::set<QString> controles;
  // Kept as a list rather than a map, so that order and repeated texts show up in the comparison.
  std::vector<std::pair<QString, QString>> puestos;
  bool todos = true;  // every control exists
  // The returned function holds a pointer to this object, so the design must stay alive and in
  // place while it is used. Returning false means the control does not exist, and nothing is
  // recorded.
  CaptionsReporte::FijarTexto fijar() {
    return [this](const QString& c, const QString& t) {
      if (!todos && !controles.count(c)) return false;
      puestos.emplace_back(c, t);
      return true;
    };
  }
};

// Keys whose one text is the filter line. The three arrays and kTitulos, together with 3 and 6,
// cover 0 to 131 with no number in two groups; a new report key has to join exactly one of them.
const int kFiltro[] = {2,   5,   9,   11,  16,  22,  23,  24,  25,  26,  27,  32,  33,  34,  35,  36,  37,
                       38,  39,  40,  41,  43,  44,  45,  46,  47,  52,  53,  54,  56,  58,  59,  61,  62,
                       63,  64,  65,  66,  67,  68,  70,  73,  74,  75,  76,  84,  85,  86,  87,  88,  89,
                       90,  91,  92,  93,  94,  96,  97,  98,  100, 102, 103, 104, 106, 107, 110, 111, 112,
                       113, 116, 117, 118, 120, 122, 123, 124, 125, 126, 127, 128, 131};
// Known keys that set no text: they still return Establecidos, which is what separates them from
// kAjenas, where the result is SinTextos.
const int kNada[] = {60, 78, 79, 80, 81, 82, 83, 99, 105, 108, 109, 114, 115, 119, 121, 129, 130};
const int kAjenas[] = {0,  1,  12, 13, 17, 18, 19, 20, 21, 28, 29, 48,
                       49, 50, 51, 55, 69, 71, 72, 77, 95};
// These reports get a fixed title in lblTitulo and no filter line, even when a filter is passed.
const std::map<int, const char*> kTitulos = {
    {4, "VENTAS REALIZADAS:"},
    {7, "FORMAS DE PAGO:"},
    {8, "VENTAS POR VENDEDOR:"},
    {10, "REGISTRO DE EVENTOS"},
    {14, "DEVOLUCIONES POR VENDEDOR"},
    {15, "DEVOLUCIONES POR MARCA"},
    {30, "VENTAS POR USUARIO O GERENTE"},
    {31, "DEVOLUCIONES POR USUARIO O GERENTE"},
    {42, "FLUJO DE CAJA EN VENTAS"},
    {57, "VENTAS POR DEPARTAMENTO"},
    {101, "VENTAS POR CLASE DE DEPARTAMENTO"},
};

bool en(const int* a, const int* b, int n) { return std::find(a, b, n) != b; }

TEST(CaptionsReporte, CadaClaveRecibeSusTextos) {
  MensajesGuionados mensajes;
  // The percent sign and the slashes have to arrive unchanged, so the filter cannot be used as a
  // format string on the way.
  const QString filtro = QStringLiteral("Desde 01/12/2026 hasta 31/12/2026 (100%)");
  for (int n = 0; n <= 131; ++n) {
    SCOPED_TRACE(n);
    // A new design for each key; otherwise puestos would pile up the texts of the earlier ones.
    DisenoFalso d;
    const auto r = CaptionsReporte::Establecer(clave(n), filtro, d.fijar());
    using P = std::vector<std::pair<QString, QString>>;
    if (en(std::begin(kFiltro), std::end(kFiltro), n)) {
      EXPECT_EQ(r, CaptionsReporte::Resultado::Establecidos);
      // Comparing the whole list also rules out any extra text for the key.
      EXPECT_EQ(d.puestos, (P{{QStringLiteral("fldFiltro"), filtro}}));
    } else if (n == 3) {
      EXPECT_EQ(r, CaptionsReporte::Resultado::Establecidos);
      EXPECT_EQ(d.puestos, (P{{QStringLiteral("lblCondicionFiltro01"), filtro}}));
    } else if (kTitulos.count(n)) {
      EXPECT_EQ(r, CaptionsReporte::Resultado::Establecidos);
      EXPECT_EQ(d.puestos, (P{{QStringLiteral("lblTitulo"), QString::fromUtf8(kTitulos.at(n))}}));
    } else if (n == 6) {
      EXPECT_EQ(r, CaptionsReporte::Resultado::Establecidos);
      // The order is part of the check, because it decides which texts are already in place when a
      // control turns out to be missing. The filter is not shown in this report.
      EXPECT_EQ(d.puestos, (P{{QStringLiteral("lblCodigo"), QStringLiteral("CÓDIGO")},
                              {QStringLiteral("lblTipoOperacion"), QStringLiteral("CONCEPTO")},
                              {QStringLiteral("lblDebe"), QStringLiteral("DEBE")},
                              {QStringLiteral("lblHaber"), QStringLiteral("HABER")},
                              {QStringLiteral("lblTitulo"), QStringLiteral("OPERACIONES CAJA:")}}));
    } else if (en(std::begin(kNada), std::end(kNada), n)) {
      EXPECT_EQ(r, CaptionsReporte::Resultado::Establecidos);
      EXPECT_TRUE(d.puestos.empty());
    } else {
      // A number that belongs to no group ends up here and fails, so a gap in the tables cannot go
      // unnoticed.
      EXPECT_TRUE(en(std::begin(kAjenas), std::end(kAjenas), n));
      EXPECT_EQ(r, CaptionsReporte::Resultado::SinTextos);
      EXPECT_TRUE(d.puestos.empty());
    }
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST(CaptionsReporte, ElFiltroVacioVaciaLaEtiquetaDelReporte3) {
  DisenoFalso d;
  EXPECT_EQ(CaptionsReporte::Establecer(clave(3), QString(), d.fijar()), CaptionsReporte::Resultado::Establecidos);
  // One entry with an empty text means the label was cleared; no entry would mean it was left as
  // the template had it.
  ASSERT_EQ(d.puestos.size(), 1u);
  EXPECT_EQ(d.puestos[0].first, QStringLiteral("lblCondicionFiltro01"));
  EXPECT_TRUE(d.puestos[0].second.isEmpty());
}

TEST(CaptionsReporte, UnaPlantillaSinElControlDaElAvisoUnaVez) {
  struct Caso {
    int reporte;
    std::set<QString> controles;  // what the template has
    size_t puestos;               // texts set before the missing one
    bool aviso;
  };
  // In the first row lblCodigo is set, lblTipoOperacion is missing, and the work stops there: one
  // text set, although the three later controls exist. The rows for 2 and 101 each have the
  // other's control, which does not help them.
  const Caso casos[] = {
      // Report 6 without lblTipoOperacion: lblCodigo keeps its text and the
      // title is not reached.
      {6, {QStringLiteral("lblCodigo"), QStringLiteral("lblDebe"), QStringLiteral("lblHaber"), QStringLiteral("lblTitulo")},
       1, true},
      {6, {}, 0, true},
      {2, {QStringLiteral("lblTitulo")}, 0, true},
      {3, {QStringLiteral("fldFiltro")}, 0, true},
      {101, {QStringLiteral("fldFiltro")}, 0, true},
      // Keys without texts of their own never look at the template.
      {17, {}, 0, false},
      {0, {}, 0, false},
      {60, {}, 0, false},
      {130, {}, 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.reporte);
    MensajesGuionados mensajes;
    DisenoFalso d;
    d.todos = false;
    d.controles = c.controles;
    const auto r = CaptionsReporte::Establecer(clave(c.reporte), QStringLiteral("filtro"), d.fijar());
    EXPECT_EQ(d.puestos.size(), c.puestos);
    if (c.aviso) {
      EXPECT_EQ(r, CaptionsReporte::Resultado::ErrorPlantilla);
      // One message even when several controls are missing: report 6 with an empty template lacks
      // all five, but the first one already ends the run.
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto,
                QStringLiteral("Ha ocurrido uno o varios errores preparando la plantilla de este reporte.\n"
                               "Posiblemente se ha cargado una plantilla incorrecta para este reporte.\n\n"
                               "Favor verifique los datos en la ventana \"Configurar Reportes\""));
      EXPECT_EQ(mensajes.ultima().estilo, vb::OKOnly | vb::Exclamation);
      EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
    } else {
      // Only the template error is ruled out, because the silent rows differ in their result: 17
      // and 0 give SinTextos, 60 and 130 give Establecidos.
      EXPECT_NE(r, CaptionsReporte::Resultado::ErrorPlantilla);
      EXPECT_TRUE(mensajes.preguntas().empty());
    }
  }
}

TEST(CaptionsReporte, ClavesQueNoSonDeUnReporteNoCambianNada) {
  MensajesGuionados mensajes;
  // A padded number, lower case, the first number past 131, an empty key and a prefix without a
  // number: none may be bent into a valid key.
  for (const char* c : {"REPORTES_06", "reportes_6", "REPORTES_132", "", "REPORTES_"}) {
    SCOPED_TRACE(c);
    DisenoFalso d;
    EXPECT_EQ(CaptionsReporte::Establecer(QString::fromLatin1(c), QStringLiteral("x"), d.fijar()),
              CaptionsReporte::Resultado::SinTextos);
    EXPECT_TRUE(d.puestos.empty());
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

}  // namespace
