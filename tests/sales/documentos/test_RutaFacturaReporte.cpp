// A stored sale printed through the invoice report, on each engine: the
// kind and report chosen, the document numbered and registered before the
// report, the account movement's document list, and the request the report
// service receives (the sale, the kind issued, the currency flag and the
// document's tax columns as typed values). Nothing is numbered when a right
// stops it, and nothing printed when the numbering fails at any step.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <map>
#include <set>
#include <optional>
#include <vector>

#include "../servicios/ServiciosFalsos.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "IServicioReportes.h"
#include "ImpresionesReporte.h"
#include "MensajesGuionados.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "documentos/RutaFacturaReporte.h"
#include "fiscal/RutasEmisionFacturaFiscal.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "venta/EntornoVenta.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

class ReportesGrabados : public IServicioReportes {
 public:
  std::vector<Solicitud> corridos;
  bool resultado = true;
  // A printer took it; false: only previewed (no print queue).
  bool impreso = true;
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    corridos.push_back(s);
    if (resultado && impreso) ImpresionesReporte::Anotar();
    return resultado;
  }
};

class CompaniaPrueba : public ServiciosCompania {
 public:
  QString pais = QStringLiteral("CO");
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("DEF");
    d.idCompaniaSede = QStringLiteral("DEF");
    d.idPais = pais;
    return d;
  }
};

// Options of the store by number; every other answer as the default.
class EntornoPrueba : public EntornoVenta {
 public:
  std::map<qint32, qint32> opciones;
  std::optional<qint32> NumeroOpcion(qint32 indice) override {
    const auto it = opciones.find(indice);
    if (it == opciones.end()) return std::nullopt;
    return it->second;
  }
};

constexpr qint32 kFactura = 1;     // two taxes, an identified customer
constexpr qint32 kDevolucion = 2;  // a return of sale 1

class RutaReporte : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* s : {
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
             "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)",
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
             "VALUES ('IVA_12.5', 'IVA', 0.125, 'ALICUOTA REDUCIDA', 1, 1)",
             "INSERT INTO Clientes (idCliente) VALUES ('CLI1')",
             "INSERT INTO Ventas (idVenta, idCliente, idUsuario, idCompania, idSedeCompania, VentaRealizada, "
             "SubTotal, Impuestos, GranTotal) VALUES (1, 'CLI1', 'DEF', 'DEF', 'DEF', 1, 135, 19.75, 154.75)",
             "INSERT INTO Ventas (idVenta, idCliente, idUsuario, idCompania, idSedeCompania, VentaRealizada, "
             "SubTotal, Impuestos, GranTotal, idVentaAfectada) VALUES "
             "(2, 'CLI1', 'DEF', 'DEF', 'DEF', 1, -100, -16, -116, 1)",
             "INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, Alicuota, BaseImponible, Exento, Impuesto) "
             "VALUES (1, 'IVA_16.0', 0.16, 100, 5, 16), (1, 'IVA_12.5', 0.125, 30, 0, 3.75), "
             "(2, 'IVA_16.0', 0.16, -100, 0, -16)",
             "INSERT INTO MovimientoCuenta (idCuenta, idCliente, idVenta) VALUES ('CXCOBRAR', 'CLI1', 1)",
         }) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << s << ": " << q.lastError().text().toStdString();
    }
    seguridad_->concedidos = {174, 409, 281, 282, 283};
    // The route runs on a workstation's connection (on MariaDB the daily
    // login the program creates); the test reads and prepares as the owner.
    QSqlDatabase estacion;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("factura"), estacion, error))
        << error.toStdString();
    puesto_.Conexion(estacion);
  }
  void TearDown() override {
    puesto_.Conexion(QSqlDatabase());
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) {
      ADD_FAILURE() << s.toStdString() << ": " << q.lastError().text().toStdString();
      return {};
    }
    return q.value(0);
  }
  qint32 documentos(qint32 idVenta) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM Documentos WHERE idVenta = %1").arg(idVenta)).toInt();
  }
  qint32 siguiente(qint32 tipo) {
    return valor(QStringLiteral("SELECT MAX(Correlativo) FROM Correlativo WHERE idDocumento = %1 AND "
                                "idCompania = 'DEF' AND Serie = 'DEF'")
                     .arg(tipo))
        .toInt();
  }
  bool imprimir(qint32 idVenta, qint32& tipo, IRutasEmisionFactura::OpcionesReporte o = {}) {
    return ruta_.Imprimir(idVenta, tipo, o);
  }
  static std::map<QString, QVariant> Columnas(const IServicioReportes::Solicitud& s) {
    std::map<QString, QVariant> r;
    for (const auto& [alias, v] : s.Parametros.ColumnasConstantes()) r[alias.toLower()] = v;
    return r;
  }

  Instalado<ServiciosSeguridad, SeguridadFalsa> seguridad_;
  Instalado<IServicioReportes, ReportesGrabados> reportes_;
  Instalado<ServiciosCompania, CompaniaPrueba> compania_;
  Instalado<EntornoVenta, EntornoPrueba> entorno_;
  MensajesGuionados mensajes_;
  EstacionDiaria estacion_;
  clsDB puesto_;
  RutaFacturaReporte ruta_{[this] { return &puesto_; }};
};

// The two-tax sale as an office invoice (19) and at a point of sale (1):
// numbered once, listed on its account movement, and its request carries
// the sale, the kind, the currency flag and the exact tax columns.
TEST_P(RutaReporte, UnaVentaDeDosImpuestosLlevaSusColumnasAlReporte) {
  struct Caso {
    const char* nombre;
    bool puntoDeVenta;
    qint16 reporte;
  };
  for (const Caso& c : {Caso{"oficina", false, 19}, Caso{"punto de venta", true, 1}}) {
    SCOPED_TRACE(c.nombre);
    reportes_->corridos.clear();
    qint32 tipo = 0;
    ASSERT_TRUE(imprimir(kFactura, tipo, {.EsPuntoDeVenta = c.puntoDeVenta}));
    EXPECT_EQ(tipo, 0);
    ASSERT_EQ(reportes_->corridos.size(), 1u);
    const auto& s = reportes_->corridos.front();
    EXPECT_EQ(s.Numero, c.reporte);
    EXPECT_TRUE(s.VistaPrevia);
    EXPECT_EQ(s.Parametros.LeerEntero(QStringLiteral("idVenta")), kFactura);
    EXPECT_EQ(s.Parametros.LeerEntero(QStringLiteral("TipoEmitido"), -1), 0);
    EXPECT_FALSE(s.Parametros.LeerIndicador(QStringLiteral("MonedaExtranjera"), true));
    const auto columnas = Columnas(s);
    struct Esperada {
      const char* alias;
      std::optional<Monto> monto;
      std::optional<TasaImpuesto> tasa;
      const char* texto;
    };
    const Esperada esperadas[] = {
        {"cpoIMPUESTO_SIG1_001", {}, {}, "IVA"},
        {"cpoIMPUESTO_ALIC1_001", {}, T("0.16"), nullptr},
        {"cpoIMPUESTO_ALIC2_001", {}, T("16"), nullptr},
        {"cpoIMPUESTO_BI_001", M("100"), {}, nullptr},
        {"cpoIMPUESTO_EXE_001", M("5"), {}, nullptr},
        {"cpoIMPUESTO_IMP_001", M("16"), {}, nullptr},
        {"cpoIMPUESTO_ALIC1_002", {}, T("0.125"), nullptr},
        {"cpoIMPUESTO_BI_002", M("30"), {}, nullptr},
        {"cpoIMPUESTO_IMP_002", M("3.75"), {}, nullptr},
        {"cpoIMPUESTO_TOTALGENERAL", M("154.75"), {}, nullptr},
    };
    for (const Esperada& e : esperadas) {
      SCOPED_TRACE(e.alias);
      const auto it = columnas.find(QString::fromLatin1(e.alias).toLower());
      ASSERT_NE(it, columnas.end());
      if (e.monto) {
        ASSERT_EQ(it->second.metaType(), QMetaType::fromType<Monto>());
        EXPECT_EQ(it->second.value<Monto>(), *e.monto);
      } else if (e.tasa) {
        ASSERT_EQ(it->second.metaType(), QMetaType::fromType<TasaImpuesto>());
        EXPECT_EQ(it->second.value<TasaImpuesto>(), *e.tasa);
      } else {
        EXPECT_EQ(it->second.toString(), QString::fromLatin1(e.texto));
      }
    }
    // Null fields stay Null; no third tax; the label goes with them (Null:
    // the sale has two taxes).
    for (const char* nulo : {"cpoIMPUESTO_SIG_ADICIONAL_001", "cpoIMPUESTORET_RET_002", "cpoIMPUESTORET_ISLR",
                             "cpoETIQUETAIMPUESTO"}) {
      const auto it = columnas.find(QString::fromLatin1(nulo).toLower());
      ASSERT_NE(it, columnas.end()) << nulo;
      EXPECT_FALSE(it->second.isValid()) << nulo;
    }
    EXPECT_EQ(columnas.count(QStringLiteral("cpoimpuesto_bi_003")), 0u);
  }
  // The first print numbered the invoice; the second counted a reprint.
  EXPECT_EQ(documentos(kFactura), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT NumeroImpresiones FROM Documentos WHERE idVenta = 1")).toInt(), 2);
  const QString lista = valor(QStringLiteral("SELECT Documentos FROM MovimientoCuenta WHERE idVenta = 1")).toString();
  EXPECT_TRUE(lista.endsWith(QStringLiteral(" 00001"))) << lista.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT Doc1 FROM MovimientoCuenta WHERE idVenta = 1")).toInt(),
            valor(QStringLiteral("SELECT idFactura FROM Documentos WHERE idVenta = 1")).toInt());
  EXPECT_EQ(mensajes_.sinGuion(), 0);
}

// The invoice prints each tax as the sale was stored: with the rounding
// adjustment the posting left on its row, so the printed tax and total are
// the ones charged and kept.
TEST_P(RutaReporte, ElImpuestoImpresoLlevaElRedondeoGuardado) {
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE Ventas_Impuestos SET RedImpuesto = 0.01 WHERE idVenta = 1 AND "
                                    "idImpuesto = 'IVA_12.5'")))
      << q.lastError().text().toStdString();
  qint32 tipo = 0;
  ASSERT_TRUE(imprimir(kFactura, tipo));
  ASSERT_EQ(reportes_->corridos.size(), 1u);
  const auto columnas = Columnas(reportes_->corridos.front());
  const auto monto = [&](const char* alias) {
    const auto it = columnas.find(QString::fromLatin1(alias).toLower());
    return it == columnas.end() ? std::optional<Monto>() : std::optional<Monto>(it->second.value<Monto>());
  };
  EXPECT_EQ(monto("cpoIMPUESTO_IMP_001"), std::optional<Monto>(M("16")));
  EXPECT_EQ(monto("cpoIMPUESTO_BI_002"), std::optional<Monto>(M("30")));
  EXPECT_EQ(monto("cpoIMPUESTO_IMP_002"), std::optional<Monto>(M("3.76")));
  EXPECT_EQ(monto("cpoIMPUESTO_TOTALGENERAL"), std::optional<Monto>(M("154.76")));
}

// In the foreign currency the tax columns are a blank form; a return is
// issued as a credit note (kind 6) on the invoice's report.
TEST_P(RutaReporte, MonedaExtranjeraEnBlancoYDevolucionComoNotaDeCredito) {
  qint32 tipo = 0;
  ASSERT_TRUE(imprimir(kFactura, tipo, {.EnMonedaExtranjera = true}));
  ASSERT_EQ(reportes_->corridos.size(), 1u);
  auto columnas = Columnas(reportes_->corridos.back());
  EXPECT_TRUE(reportes_->corridos.back().Parametros.LeerIndicador(QStringLiteral("MonedaExtranjera")));
  for (const char* nulo : {"cpoIMPUESTO_SIG1_001", "cpoIMPUESTO_ALIC1_001", "cpoIMPUESTO_BI_001",
                           "cpoIMPUESTO_IMP_001"}) {
    ASSERT_EQ(columnas.count(QString::fromLatin1(nulo).toLower()), 1u) << nulo;
    EXPECT_FALSE(columnas[QString::fromLatin1(nulo).toLower()].isValid()) << nulo;
  }
  EXPECT_EQ(columnas.count(QStringLiteral("cpoimpuesto_bi_002")), 0u) << "only the first tax, blank";

  tipo = 0;
  ASSERT_TRUE(imprimir(kDevolucion, tipo));
  EXPECT_EQ(tipo, 6);
  ASSERT_EQ(reportes_->corridos.size(), 2u);
  const auto& s = reportes_->corridos.back();
  EXPECT_EQ(s.Numero, 19);
  EXPECT_EQ(s.Parametros.LeerEntero(QStringLiteral("TipoEmitido")), 6);
  columnas = Columnas(s);
  EXPECT_EQ(columnas[QStringLiteral("cpoimpuesto_bi_001")].value<Monto>(), M("-100"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Tipo FROM Documentos WHERE idVenta = 2")).toInt(), 6);
}

// A refused right or a failure at any step of the numbering prints
// nothing; what the numbering took is given back.
TEST_P(RutaReporte, SinDerechoOFallandoLaNumeracionNadaSeImprime) {
  // Option 55 issues at the point of sale without asking, whatever 52 says.
  seguridad_->concedidos = {174};
  entorno_->opciones = {{52, 1}, {55, 1}};
  mensajes_.limpiar();
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Ventas (idVenta, idCliente, GranTotal) VALUES (5, 'CLI1', 10)")));
  qint32 tipoCaja = 0;
  EXPECT_TRUE(imprimir(5, tipoCaja, {.EsPuntoDeVenta = true}));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(documentos(5), 1);
  // The series is left last: its absence stops the numbering.
  struct Caso {
    const char* nombre;
    qint32 tipo;
    std::set<qint32> concedidos;
    std::vector<const char*> preparar, deshacer;
    std::map<qint32, qint32> opciones;
    bool puntoDeVenta;
    std::vector<int> respuestas;
    const char* mensaje;  // the last message shown; empty: any
  };
  const Caso casos[] = {
      {"presupuesto sin 282", 2, {174, 281, 283}, {}, {}, {}, false, {},
       "No tiene autorización para imprimir este documento"},
      {"pedido sin 283", 4, {174, 281, 282}, {}, {}, {}, false, {},
       "No tiene autorización para imprimir este documento"},
      {"el numero ya esta tomado",
       0,
       {174},
       {"INSERT INTO Ventas (idVenta, idCliente, GranTotal) VALUES (9, 'CLI1', 1)",
        "INSERT INTO Documentos (idVenta, Tipo, Numero, Serie, idCompania, idSedeCompania) "
        "SELECT 9, 0, Correlativo, Serie, idCompania, idSedeCompania FROM Correlativo WHERE idDocumento = 0 AND "
        "idCompania = 'DEF' AND idSedeCompania = 'DEF' AND Serie = 'DEF'"},
       {"DELETE FROM Documentos WHERE idVenta = 9"},
       {},
       false,
       {},
       ""},
      {"la caja pregunta y se contesta no", 0, {174}, {}, {}, {{52, 1}}, true, {vb::No},
       "¿Seguro desea emitir factura?"},
      {"la serie no existe", 0, {174}, {"DELETE FROM Correlativo WHERE idDocumento = 0"}, {}, {}, false, {}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (const char* s : c.preparar) ASSERT_TRUE(db_.EjecutarSQL(QString::fromLatin1(s))) << s;
    seguridad_->concedidos = c.concedidos;
    entorno_->opciones = c.opciones;
    mensajes_.limpiar();
    for (int r : c.respuestas) mensajes_.responder(r);
    reportes_->corridos.clear();
    const qint32 serie = siguiente(c.tipo);
    qint32 tipo = c.tipo;
    EXPECT_FALSE(imprimir(kFactura, tipo, {.EsPuntoDeVenta = c.puntoDeVenta}));
    EXPECT_TRUE(reportes_->corridos.empty());
    EXPECT_EQ(documentos(kFactura), 0);
    EXPECT_EQ(siguiente(c.tipo), serie) << "the number goes back";
    EXPECT_EQ(puesto_.NivelTransaccion(), 0);
    ASSERT_FALSE(mensajes_.preguntas().empty()) << "the user is told";
    if (*c.mensaje) {
      EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(c.mensaje));
    }
    for (const char* s : c.deshacer) ASSERT_TRUE(db_.EjecutarSQL(QString::fromLatin1(s))) << s;
  }
}

// A document counts its prints only when a printer took it: one only
// previewed (no print queue on the workstation) or whose report did not
// run stays at no print, and the cashier is told of one that did not show;
// the first real print counts one, each one after one more.
TEST_P(RutaReporte, SoloLoQueUnaImpresoraTomoCuentaComoImpreso) {
  struct Paso {
    const char* nombre;
    bool corre, imprime;
    qint32 impresiones;
    bool avisado;
  };
  const Paso pasos[] = {
      {"solo vista previa", true, false, 0, false},
      {"el reporte no corre", false, false, 0, true},
      {"impresa", true, true, 1, false},
      {"otra vez solo vista previa", true, false, 1, false},
      {"reimpresa", true, true, 2, false},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.nombre);
    reportes_->resultado = p.corre;
    reportes_->impreso = p.imprime;
    mensajes_.limpiar();
    qint32 tipo = 0;
    EXPECT_EQ(imprimir(kFactura, tipo, {.EsPuntoDeVenta = true}), p.corre);
    EXPECT_EQ(documentos(kFactura), 1) << "numbered once";
    EXPECT_EQ(valor(QStringLiteral("SELECT NumeroImpresiones FROM Documentos WHERE idVenta = 1")).toInt(),
              p.impresiones);
    EXPECT_EQ(mensajes_.preguntas().empty(), !p.avisado);
    if (p.avisado) {
      const QString numero = valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = 1")).toString();
      EXPECT_TRUE(mensajes_.ultima().texto.contains(numero.rightJustified(5, u'0')) ||
                  mensajes_.ultima().texto.contains(numero))
          << mensajes_.ultima().texto.toStdString();
    }
    EXPECT_EQ(puesto_.NivelTransaccion(), 0);
  }
}

// A caller inside a transaction gets nothing asked and nothing numbered.
TEST_P(RutaReporte, DentroDeUnaTransaccionNoPreguntaNiNumera) {
  ASSERT_TRUE(puesto_.vBeginTrans());
  qint32 tipo = 0;
  EXPECT_FALSE(imprimir(kFactura, tipo, {.Confirmar = true}));
  puesto_.vRollBackTrans();
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_TRUE(reportes_->corridos.empty());
  EXPECT_EQ(documentos(kFactura), 0);
}

// As the program chains them: the fiscal printer's route over this one
// passes the report and its settings on (no printer is enabled here).
TEST_P(RutaReporte, BajoLaRutaFiscalElReporteLlegaConSusAjustes) {
  auto reporte = std::make_shared<RutaFacturaReporte>([this] { return &puesto_; });
  RutasEmisionFacturaFiscal fiscal([this] { return &puesto_; }, reporte);
  ASSERT_TRUE(fiscal.ImprimirDocumentoReporte(kFactura, 0, {.EsPuntoDeVenta = true}));
  ASSERT_TRUE(fiscal.ImprimirFacturaReporte(kFactura, 0));
  ASSERT_EQ(reportes_->corridos.size(), 2u);
  EXPECT_EQ(reportes_->corridos[0].Numero, 1);
  EXPECT_EQ(reportes_->corridos[1].Numero, 19);
}

VELMORA_EN_CADA_MOTOR(RutaReporte);

}  // namespace
