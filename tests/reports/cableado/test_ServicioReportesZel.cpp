// The report service the program installs: what each report takes from its
// callers, the refusal of anything else before a report runs, the request
// as the report service object gets it, and the registration.
#include <gtest/gtest.h>

#include <QDateTime>

#include "IConectorModulos.h"
#include "IServicioReportes.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServiciosReportes.h"
#include "engine/DeclaracionesReportes.h"
#include "ServiciosEtiquetas.h"
#include "engine/EtiquetasReportes.h"
#include "engine/ServicioReportesZel.h"
#include "engine/ServiciosEtiquetasZel.h"
#include "engine/ui/RegistroReportes.h"
#include "engine/ui/ServiciosReportesZel.h"
#include "engine/ui/VentanasReportesPrograma.h"

namespace {

using T = ParametrosReporte::Tipo;

// One value of a request: its name, kind and a value of that kind.
struct Valor {
  const char* nombre;
  T tipo;
};

void Poner(ParametrosReporte& p, const Valor& v) {
  const QString n = QString::fromLatin1(v.nombre);
  switch (v.tipo) {
    case T::Entero: p.Entero(n, 7); break;
    case T::Codigo: p.Codigo(n, QStringLiteral("C-01")); break;
    case T::Fecha: p.Fecha(n, QDateTime(QDate(2026, 5, 2), QTime(0, 0))); break;
    case T::Importe: p.Importe(n, Monto(12)); break;
    case T::Indicador: p.Indicador(n, true); break;
    case T::ListaEnteros: p.ListaEnteros(n, {1, 2}); break;
    case T::TextoMostrado: p.TextoMostrado(n, QStringLiteral("Caja 1")); break;
    case T::ColumnaConstante: p.ColumnaConstante(n, QStringLiteral("x")); break;
  }
}

// What each caller of the program sends, by report number: the report's
// declaration takes all of it.
struct Envio {
  const char* quien;
  qint16 numero;
  std::vector<Valor> valores;
};

const std::vector<Envio>& Envios() {
  static const std::vector<Envio> e = {
      {"goods entry note", 0, {{"idDocumento", T::Entero}, {"MonedaExtranjera", T::Indicador}}},
      {"goods exit note", 13, {{"idDocumento", T::Entero}, {"MonedaExtranjera", T::Indicador}}},
      {"invoice",
       1,
       {{"idVenta", T::Entero},
        {"MonedaExtranjera", T::Indicador},
        {"TipoEmitido", T::Entero},
        {"cpoIMPUESTO_BI_001", T::ColumnaConstante},
        {"cpoETIQUETAIMPUESTO", T::ColumnaConstante}}},
      {"office invoice",
       19,
       {{"idVenta", T::Entero},
        {"MonedaExtranjera", T::Indicador},
        {"TipoEmitido", T::Entero},
        {"cpoIMPUESTO_ALIC1_001", T::ColumnaConstante}}},
      {"order",
       20,
       {{"idVenta", T::Entero},
        {"MonedaExtranjera", T::Indicador},
        {"TipoEmitido", T::Entero},
        {"cpoIMPUESTO_IMP_001", T::ColumnaConstante}}},
      {"register movements by shift",
       3,
       {{"idCompania", T::Codigo},
        {"idSedeCompania", T::Codigo},
        {"idJornada", T::Entero},
        {"Descripcion1", T::TextoMostrado},
        {"Descripcion2", T::TextoMostrado}}},
      {"register movements by interval",
       3,
       {{"idCompania", T::Codigo},
        {"idSedeCompania", T::Codigo},
        {"idCaja", T::Codigo},
        {"Desde", T::Fecha},
        {"Hasta", T::Fecha}}},
      {"register movements since the closing", 3, {{"idCaja", T::Codigo}, {"DespuesDeMovimiento", T::Entero}}},
      {"sales summary", 5, {}},
      {"items sold", 47, {}},
      {"item by customer", 102, {}},
      {"stock adjustment", 12, {{"idAjuste", T::Entero}}},
      {"prices", 16, {{"idListaPrecios", T::Codigo}, {"CodigoDesde", T::Codigo}, {"Filtro", T::TextoMostrado}}},
      {"cash voucher", 21, {{"Monto", T::Importe}, {"cpoTituloRecibo", T::ColumnaConstante}}},
      {"commission listing",
       27,
       {{"idCompania", T::Codigo},
        {"Concepto", T::Codigo},
        {"idPersonal", T::Codigo},
        {"TipoBeneficiario", T::Entero},
        {"Sobre", T::Entero},
        {"Anno", T::Entero},
        {"Mes", T::Entero},
        {"GeneradoPor", T::Codigo},
        {"FechaGeneracion", T::Fecha}}},
      {"transfer note", 28, {{"idTraslado", T::Entero}}},
      {"detailed statement",
       32,
       {{"ClaseCuenta", T::Entero},
        {"idActor", T::Codigo},
        {"idCompania", T::Codigo},
        {"idSedeCompania", T::Codigo},
        {"TodasLasCompanias", T::Indicador},
        {"Usuario", T::Codigo},
        {"IncluirAdelantos", T::Indicador}}},
      {"collection planning",
       34,
       {{"ClaseCuenta", T::Entero},
        {"Modo", T::Entero},
        {"idRuta", T::Codigo},
        {"SoloConRuta", T::Indicador},
        {"Subtitulo", T::TextoMostrado},
        {"idCompania", T::Codigo},
        {"IncluirAdelantos", T::Indicador}}},
      {"summarised statement", 46, {{"ClaseCuenta", T::Entero}, {"idActor", T::Codigo}}},
      {"account note",
       49,
       {{"idMovimientoCuenta", T::Entero},
        {"idDocumento", T::Entero},
        {"DeFactura", T::Indicador},
        {"Importe", T::Importe},
        {"TipoNota", T::Entero}}},
      {"stock check", 55, {{"idChequeo", T::Entero}}},
      {"management e-mail", 47, {{"Desde", T::Fecha}, {"Hasta", T::Fecha}}},
      {"serial browser",
       56,
       {{"idInstancia", T::Codigo},
        {"idItem", T::Codigo},
        {"Desde", T::Fecha},
        {"Hasta", T::Fecha},
        {"Orden", T::Entero},
        {"Descripcion", T::TextoMostrado}}},
      {"partial counts", 61, {{"Area", T::Codigo}}},
      {"event log", 67, {}},
      {"closing slip", 113, {{"idInstancia", T::Codigo}, {"Descripcion", T::TextoMostrado}}},
      {"stock price listing", 36, {{"idListaPrecios", T::Codigo}}},
      {"general price listing", 52, {{"idListaPrecios", T::Codigo}}},
      {"item request ticket", 76, {{"idInstancia", T::Codigo}, {"Descripcion", T::TextoMostrado}}},
      {"payment receipt",
       70,
       {{"idPagoCuenta", T::Entero}, {"Etiqueta", T::TextoMostrado}, {"Nombre", T::TextoMostrado}}},
      {"bank statement", 74, {{"idCuenta", T::Codigo}, {"idJornada", T::Entero}, {"idOperacionBanco", T::Codigo}}},
      {"cheque voucher", 75, {{"idMovimiento", T::Entero}}},
      {"service sheet", 78, {{"idServicio", T::Entero}}},
      {"visit sheet", 121, {{"idServicio", T::Entero}}},
      {"composite items", 85, {{"idItem", T::Codigo}}},
      {"customer sales history", 92, {{"idCliente", T::Codigo}}},
      {"item history", 93, {{"idItem", T::Codigo}}},
      {"VAT withholding voucher",
       99,
       {{"idCompania", T::Codigo},
        {"ComprobanteRetencion", T::Codigo},
        {"FechaComprobante", T::Fecha},
        {"cpoCOMPANIANOMBRE", T::ColumnaConstante}}},
      {"income tax withholding", 105, {{"idPagoCuenta", T::Entero}}},
      {"commission payment", 107, {{"idPago", T::Entero}}},
      {"installation definitions", 112, {{"idServicio", T::Codigo}}},
      {"services history", 116, {}},
  };
  return e;
}

TEST(DeclaracionesReportes, CadaReporteTomaLoQueSusLlamadoresEnvian) {
  for (const Envio& e : Envios()) {
    SCOPED_TRACE(e.quien);
    ParametrosReporte p;
    for (const Valor& v : e.valores) Poner(p, v);
    QString motivo;
    EXPECT_TRUE(DeclaracionesReportes::De(e.numero).Admite(p, motivo)) << motivo.toStdString();
  }
}

// No value a report was not declared to take gets through: no query or
// fragment of one under any name, no text where an id goes, no code that
// could close a quoted value.
TEST(DeclaracionesReportes, NadaQueNoSeDeclaroPasa) {
  struct Hostil {
    const char* que;
    std::function<void(ParametrosReporte&, const QString& declarado, T tipo)> poner;
  };
  const Hostil hostiles[] = {
      {"a query under an undeclared name",
       [](ParametrosReporte& p, const QString&, T) { p.TextoMostrado(QStringLiteral("sql"), QStringLiteral("SELECT * FROM Usuarios")); }},
      {"a condition as an undeclared code",
       [](ParametrosReporte& p, const QString&, T) { p.Codigo(QStringLiteral("condicion"), QStringLiteral("1=1")); }},
      {"text where a declared value of another kind goes",
       [](ParametrosReporte& p, const QString& n, T t) {
         if (t == T::TextoMostrado)
           p.Codigo(n, QStringLiteral("x"));
         else
           p.TextoMostrado(n, QStringLiteral("1 OR 1=1"));
       }},
      {"a code that closes its quotes",
       [](ParametrosReporte& p, const QString& n, T t) {
         p.Codigo(t == T::Codigo ? n : QStringLiteral("idCliente"), QStringLiteral("X' OR '1'='1"));
       }},
      {"a constant column under a name that is not a plain alias",
       [](ParametrosReporte& p, const QString&, T) { p.ColumnaConstante(QStringLiteral("1 AS x FROM Usuarios --"), 1); }},
  };
  for (const Envio& e : Envios()) {
    const QString declarado = e.valores.empty() ? QStringLiteral("idVenta") : QString::fromLatin1(e.valores[0].nombre);
    const T tipo = e.valores.empty() ? T::Entero : e.valores[0].tipo;
    for (const Hostil& h : hostiles) {
      SCOPED_TRACE(std::string(e.quien) + ": " + h.que);
      ParametrosReporte p;
      h.poner(p, declarado, tipo);
      QString motivo;
      EXPECT_FALSE(DeclaracionesReportes::De(e.numero).Admite(p, motivo));
      EXPECT_FALSE(motivo.isEmpty());
    }
  }
}

TEST(DeclaracionesReportes, UnNumeroSinLlamadoresNoTomaNada) {
  for (qint16 n : {qint16(2), qint16(131), qint16(-1), qint16(500)}) {
    ParametrosReporte p;
    QString motivo;
    EXPECT_TRUE(DeclaracionesReportes::De(n).Admite(p, motivo)) << n;
    p.Entero(QStringLiteral("id"), 1);
    EXPECT_FALSE(DeclaracionesReportes::De(n).Admite(p, motivo)) << n;
  }
  EXPECT_FALSE(DeclaracionesReportes::ConValores().contains(2));
  EXPECT_TRUE(DeclaracionesReportes::ConValores().contains(21));
}

TEST(DeclaracionesReportes, PorClaveSoloLasNumeradasDelModuloDeReportes) {
  struct Caso {
    const char* modulo;
    const char* clave;
    bool tomaCliente;
  } casos[] = {{"REPORTES", "REPORTES_92", true}, {"reportes", "REPORTES_92", true}, {"REPORTES", "REPORTES_092", false},
               {"REPORTES", "REPORTES_+92", false}, {"VENTAS", "REPORTES_92", false}, {"REPORTES", "REPORTES_X", false},
               {"REPORTES", "REPORTES_", false}, {"REPORTES", "REPORTES_1092", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    EXPECT_EQ(DeclaracionesReportes::DeClave(QString::fromLatin1(c.modulo), QString::fromLatin1(c.clave))
                  .Declara(QStringLiteral("idCliente")),
              c.tomaCliente);
  }
}

// A connector that leads to no logged-in application.
class SinAplicacion : public IConectorModulos {
 public:
  IAplicacion* Aplicacion() const override { return nullptr; }
  QString ClaveCredencial() const override { return {}; }
  bool AutenticarCredencialesModulo(const QString&) override { return false; }
};

struct Corridas {
  std::vector<std::pair<qint16, PeticionReporte>> hechas;
  bool respuesta = true;
  ServicioReportesZel::Corrida corrida() {
    return [this](qint16 n, const PeticionReporte& p) {
      hechas.emplace_back(n, p);
      return respuesta;
    };
  }
};

TEST(ServicioReportesZel, LaSolicitudLlegaComoPeticionDelReporte) {
  Corridas c;
  ServicioReportesZel s([] { return std::make_shared<SinAplicacion>(); }, c.corrida());
  EXPECT_TRUE(s.Disponible());
  IServicioReportes::Solicitud sol;
  sol.Numero = 92;
  sol.Titulo = QStringLiteral("Histórico de Ventas Cliente");
  sol.NombreCompania = QStringLiteral("ACME");
  sol.RifCompania = QStringLiteral("J-1");
  sol.VistaPrevia = false;
  sol.Parametros.Codigo(QStringLiteral("idCliente"), QStringLiteral("C01"));
  sol.ImpresoraForzada = QStringLiteral("Tickera");
  sol.EmailGerencial = true;
  sol.PlantillaTextoForzada = QStringLiteral("t.txt");
  sol.PlantillaGraficaForzada = QStringLiteral("g.vrd");
  EXPECT_TRUE(s.Reporte(sol));
  c.respuesta = false;
  EXPECT_FALSE(s.Reporte(sol)) << "the run's own answer";
  ASSERT_EQ(c.hechas.size(), 2u);
  const auto& [numero, p] = c.hechas[0];
  EXPECT_EQ(numero, 92);
  EXPECT_EQ(p.TituloR, sol.Titulo);
  EXPECT_EQ(p.NombreCompania, QStringLiteral("ACME"));
  EXPECT_EQ(p.RIFCompania, QStringLiteral("J-1"));
  EXPECT_FALSE(p.Previsualizar);
  EXPECT_EQ(p.Parametros.LeerCodigo(QStringLiteral("idCliente")), QStringLiteral("C01"));
  EXPECT_EQ(p.ForzarImpresora, QStringLiteral("Tickera"));
  EXPECT_TRUE(p.EnviarEmailGerencial);
  EXPECT_EQ(p.ForzarPlantillaDOS, QStringLiteral("t.txt"));
  EXPECT_EQ(p.ForzarPlantillaWindows, QStringLiteral("g.vrd"));
  // No title keeps the report's own default.
  sol.Titulo.clear();
  EXPECT_EQ(ServicioReportesZel::Peticion(sol).TituloR, QStringLiteral("Reporte"));
}

TEST(ServicioReportesZel, LoQueElReporteNoTomaSeRechazaSinCorrerlo) {
  Corridas c;
  ServicioReportesZel s([] { return std::make_shared<SinAplicacion>(); }, c.corrida());
  struct Caso {
    const char* que;
    qint16 numero;
    std::function<void(ParametrosReporte&)> poner;
  } casos[] = {
      {"a query where the shift goes", 3,
       [](ParametrosReporte& p) { p.TextoMostrado(QStringLiteral("idJornada"), QStringLiteral("SELECT 1")); }},
      {"an undeclared query", 92, [](ParametrosReporte& p) { p.TextoMostrado(QStringLiteral("sql"), QStringLiteral("x")); }},
      {"a quoted code", 92,
       [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idCliente"), QStringLiteral("C' OR '1'='1")); }},
      {"values to a report that takes none", 5, [](ParametrosReporte& p) { p.Entero(QStringLiteral("idVenta"), 1); }},
      {"a number below the first report", -1, [](ParametrosReporte&) {}},
      {"a number past the last report", 132, [](ParametrosReporte&) {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    MensajesGuionados m;
    IServicioReportes::Solicitud sol;
    sol.Numero = k.numero;
    k.poner(sol.Parametros);
    EXPECT_FALSE(s.Reporte(sol));
    EXPECT_TRUE(c.hechas.empty());
    ASSERT_EQ(m.preguntas().size(), 1u) << "the refusal is told";
    EXPECT_TRUE(m.ultima().texto.contains(QString::number(k.numero))) << m.ultima().texto.toStdString();
  }
}

TEST(ServicioReportesZel, SinUnaAplicacionConectadaNadaCorre) {
  int conectores = 0;
  ServicioReportesZel s([&conectores] {
    ++conectores;
    return std::make_shared<SinAplicacion>();
  });
  IServicioReportes::Solicitud sol;
  sol.Numero = 67;
  EXPECT_FALSE(s.Reporte(sol));
  EXPECT_EQ(conectores, 1) << "one connector for the request";
  ServicioReportesZel nulo([] { return std::shared_ptr<IConectorModulos>(); });
  EXPECT_FALSE(nulo.Reporte(sol));
}

TEST(RegistroReportes, TrasRegistrarLosServiciosDeReportesEstanInstalados) {
  EXPECT_FALSE(Servicio<IServicioReportes>()->Disponible());
  RegistrarReportes();
  const auto reportes = RegistroServicios::instalado<IServicioReportes>();
  ASSERT_NE(reportes, nullptr);
  EXPECT_TRUE(reportes->Disponible());
  EXPECT_NE(dynamic_cast<ServicioReportesZel*>(reportes.get()), nullptr);
  const auto servicios = RegistroServicios::instalado<ServiciosReportes>();
  ASSERT_NE(servicios, nullptr);
  EXPECT_NE(dynamic_cast<ServiciosReportesZel*>(servicios.get()), nullptr);
  const auto ventanas = RegistroServicios::instalado<VentanasReportes>();
  EXPECT_NE(dynamic_cast<VentanasReportesPrograma*>(ventanas.get()), nullptr);
  // Installed, a request the report does not take is still refused.
  MensajesGuionados m;
  IServicioReportes::Solicitud sol;
  sol.Numero = 21;
  sol.Parametros.TextoMostrado(QStringLiteral("consulta"), QStringLiteral("SELECT 'x' AS cpoTitulo, "));
  EXPECT_FALSE(Servicio<IServicioReportes>()->Reporte(sol));
  EXPECT_EQ(m.preguntas().size(), 1u);
  // The label printing goes through the library's shared engine.
  const auto etiquetas = RegistroServicios::instalado<ServiciosEtiquetas>();
  EXPECT_NE(dynamic_cast<ServiciosEtiquetasZel*>(etiquetas.get()), nullptr);
  RegistroServicios::Retirar<IServicioReportes>();
  RegistroServicios::Retirar<ServiciosReportes>();
  RegistroServicios::Retirar<VentanasReportes>();
  RegistroServicios::Retirar<ServiciosEtiquetas>();
  EtiquetasReportes::EstablecerInstalador({});
}

}  // namespace
