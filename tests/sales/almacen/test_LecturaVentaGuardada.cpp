// Reading a stored sale on each engine, as the windows do before acting on
// it: its state now (another station may have closed, annulled or deleted
// it), its header on its own with the rules of each column, its stored tax
// totals, a sale another station changed after it was opened, and a sale
// some of whose rows are gone.
#include "EstacionEnHilo.h"
#include "PruebaVentaGuardada.h"

#include <QSqlDatabase>

#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "almacen/CargaVenta.h"
#include "cambios/clsRegTS.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"
#include "ErroresBaseDatos.h"

namespace {

// The server's clock, fixed.
class RelojServidor : public ServiciosSeguridad {
 public:
  QDateTime FechaHoraServidor(bool) override { return QDateTime(QDate(2026, 5, 1), QTime(8, 0)); }
};

class LecturaVentaGuardada : public PruebaVentaGuardada {
 protected:
  void SetUp() override {
    PruebaVentaGuardada::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&reloj_);
    clsRenglonFactura lineas{tasas_};
    llenar(lineas);
    ASSERT_TRUE(guardar(lineas, idVenta_));
  }
  void TearDown() override {
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaVentaGuardada::TearDown();
  }

  // Runs `hacer` on a second connection, as another station would.
  void otraEstacion(const std::function<void(QSqlDatabase&)>& hacer) {
    EnConexionPropia(base(), [&](clsDB& d) {
      QSqlDatabase otra = d.Conexion();
      hacer(otra);
    });
  }
  static void ejecutar(QSqlDatabase& c, const QString& texto) {
    QSqlQuery q(c);
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }

  // Lines whose tax engine is the system's, with the shop's rates.
  std::unique_ptr<clsRenglonFactura> lineasConMotor(std::shared_ptr<clsImpuesto>& motor) {
    motor = std::make_shared<clsImpuesto>();
    EXPECT_TRUE(AlmacenImpuestos::CargarTabla(db_, *motor));
    return std::make_unique<clsRenglonFactura>(std::make_shared<ImpuestoLineasMotor>(motor));
  }

  RelojServidor reloj_;
};

TEST_P(LecturaVentaGuardada, ElEstadoDeCadaVentaOCuenta) {
  sql(QStringLiteral("INSERT INTO Personal (idPersonal, Descripcion) VALUES ('MESERO1', 'MESERO')"));
  const int cuenta = nuevaVenta();
  sql(QStringLiteral("UPDATE Ventas SET Borrador = 1, PuntoDeVenta = 1, VentaRealizada = 0, idUsuario = 'MESERO1', "
                     "Ambiente = 'TERRAZA', Mesa = 'T3' WHERE idVenta = %1")
          .arg(cuenta));
  sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1, Anulado = 1, Ambiente = NULL, Mesa = NULL "
                     "WHERE idVenta = %1")
          .arg(idVenta_));
  const int borrada = nuevaVenta();
  sql(QStringLiteral("DELETE FROM Ventas WHERE idVenta = %1").arg(borrada));

  const struct Caso {
    const char* caso;
    int idVenta;
    EstadoVentaGuardada esperado;
  } casos[] = {
      {"an open restaurant account", cuenta, {true, cuenta, false, false, true, "MESERO1", "TERRAZA", "T3"}},
      {"an annulled sale, no table", idVenta_, {true, idVenta_, true, true, false, "DEF", "", ""}},
      {"a deleted account", borrada, {false, borrada, false, false, false, "", "", ""}},
  };
  CargaVenta c(db_);
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caso);
    const EstadoVentaGuardada e = c.EstadoVenta(k.idVenta);
    EXPECT_EQ(e.Existe, k.esperado.Existe);
    EXPECT_EQ(e.idVenta, k.esperado.idVenta);
    EXPECT_EQ(e.VentaRealizada, k.esperado.VentaRealizada);
    EXPECT_EQ(e.Anulado, k.esperado.Anulado);
    EXPECT_EQ(e.Borrador, k.esperado.Borrador);
    EXPECT_EQ(e.idUsuario, k.esperado.idUsuario);
    EXPECT_EQ(e.Ambiente, k.esperado.Ambiente);
    EXPECT_EQ(e.Mesa, k.esperado.Mesa);
  }
  // The field-by-field form leaves the caller's values alone when the row
  // is gone.
  bool realizada = true, anulada = true, borrador = true;
  QString usuario = QStringLiteral("X"), ambiente = QStringLiteral("Y"), mesa = QStringLiteral("Z");
  EXPECT_FALSE(c.LeerEstadoVenta(borrada, realizada, anulada, borrador, usuario, ambiente, mesa));
  EXPECT_TRUE(realizada && anulada && borrador);
  EXPECT_EQ(usuario + ambiente + mesa, "XYZ");
}

TEST_P(LecturaVentaGuardada, CadaColumnaSegunSuRegla) {
  // What a header showing another sale held must not survive the load.
  EncabezadoVenta e;
  e.idVenta = 12;
  e.Mesa = QStringLiteral("M9");
  e.MonedaExtranjeraUtilizada = QStringLiteral("EUR");
  e.DescripcionCliente = QStringLiteral("OTRO CLIENTE");
  e.Documentos[EncabezadoVenta::DocPedido].Existe = true;
  clsRegTS sello;
  CargaVenta c(db_);

  struct Caso {
    const char* caso;
    const char* asignar;
    std::function<void(const EncabezadoVenta&)> revisar;
  };
  const Caso casos[] = {
      {"local currency ignores the stored foreign figures",
       "CotizarEn = 0, MonedaExtranjeraUtilizada = 'USD', FactorDeCambioUtilizado = 36.5, ModoMostrarDivisa = 2",
       [](const EncabezadoVenta& h) {
         EXPECT_EQ(h.MonedaExtranjeraUtilizada, QString());
         EXPECT_EQ(h.FactorDeCambioUtilizado, Monto(1));
         EXPECT_EQ(h.ModoMostrarDivisa, 0);
       }},
      {"dates of a completion or annulment undone mean nothing",
       "VentaRealizada = 0, FechaValidacion = '2026-03-01 10:00:00', Anulado = 0, "
       "FechaAnulacion = '2026-03-02 10:00:00'",
       [](const EncabezadoVenta& h) {
         EXPECT_FALSE(h.FechaValidacion.isValid());
         EXPECT_FALSE(h.FechaAnulacion.isValid());
       }},
      {"dates of a completed and annulled sale",
       "VentaRealizada = 1, FechaValidacion = '2026-03-01 10:00:00', Anulado = 1, "
       "FechaAnulacion = '2026-03-02 10:00:00'",
       [](const EncabezadoVenta& h) {
         EXPECT_EQ(h.FechaValidacion, QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
         EXPECT_EQ(h.FechaAnulacion, QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
       }},
      {"a voucher registered without a date: the server's now",
       "ComprobanteRetencion = '2026050001', ComprobanteRetencionRegistradoPor = 'CONTADOR', "
       "FechaRegistroComprobanteRetencion = NULL",
       [](const EncabezadoVenta& h) {
         EXPECT_TRUE(h.TieneComprobanteRetencion);
         EXPECT_EQ(h.ComprobanteRetencionRegistradoPor, "CONTADOR");
         EXPECT_EQ(h.FechaRegistroComprobanteRetencion, QDateTime(QDate(2026, 5, 1), QTime(8, 0)));
       }},
      {"no voucher: no registration",
       "ComprobanteRetencion = NULL, ComprobanteRetencionRegistradoPor = 'CONTADOR', "
       "FechaRegistroComprobanteRetencion = '2026-03-03 00:00:00'",
       [](const EncabezadoVenta& h) {
         EXPECT_FALSE(h.TieneComprobanteRetencion);
         EXPECT_EQ(h.ComprobanteRetencionRegistradoPor, QString());
         EXPECT_FALSE(h.FechaRegistroComprobanteRetencion.isValid());
       }},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caso);
    sql(QStringLiteral("UPDATE Ventas SET %1 WHERE idVenta = %2").arg(QLatin1String(k.asignar)).arg(idVenta_));
    ASSERT_TRUE(c.LeerEncabezadoVenta(idVenta_, e, sello)) << c.Motivo().toStdString();
    EXPECT_EQ(e.idVenta, idVenta_);
    EXPECT_EQ(e.Mesa, QString());
    EXPECT_EQ(e.DescripcionCliente, "CONSUMIDOR FINAL");
    for (const DatosDocumento& d : e.Documentos) EXPECT_FALSE(d.Existe);
    k.revisar(e);
  }
}

TEST_P(LecturaVentaGuardada, DeVariosDocumentosDeUnTipoQuedaElUltimo) {
  sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Serie, TieneControl, NumeroControl) VALUES "
                     "(%1, 4, 10, 'A', 1, 500)")
          .arg(idVenta_));
  sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Serie) VALUES (%1, 4, 11, 'B')").arg(idVenta_));
  std::array<DatosDocumento, EncabezadoVenta::NumSlots> docs{};
  docs[EncabezadoVenta::DocFactura].Existe = true;
  CargaVenta c(db_);
  ASSERT_TRUE(c.LeerDocumentosVenta(idVenta_, docs));
  EXPECT_FALSE(docs[EncabezadoVenta::DocFactura].Existe);
  const DatosDocumento& p = docs[EncabezadoVenta::DocPedido];
  EXPECT_TRUE(p.Existe);
  EXPECT_EQ(p.Numero, "11");
  EXPECT_EQ(p.Serie, "B");
  EXPECT_FALSE(p.TieneControl);
}

TEST_P(LecturaVentaGuardada, LosImpuestosGuardadosPasanAlMotorDeLosRenglones) {
  sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
                     "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)"));
  // The rounding the printed invoice showed, which no line carries.
  sql(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, Alicuota, BaseImponible, Impuesto, "
                     "RedImpuesto) VALUES (%1, 'IVA_16.0', 0.16, 20, 3.2, 0.05)")
          .arg(idVenta_));
  std::shared_ptr<clsImpuesto> motor;
  auto lineas = lineasConMotor(motor);
  EncabezadoVenta e;
  clsRegTS sello;
  CargaVenta c(db_);
  ASSERT_TRUE(c.CargarVenta(idVenta_, e, *lineas, sello, false)) << c.Motivo().toStdString();
  EXPECT_EQ(lineas->Renglones(), 3);
  EXPECT_EQ(motor->TotalImpuestoGlobal(true) - motor->TotalImpuestoGlobal(false), M("0.05"));
}

// Opened here, changed by another station: saving under the stamp read
// here is refused and changes nothing; the state and a fresh load show the
// other station's change, and the fresh stamp saves.
TEST_P(LecturaVentaGuardada, UnaVentaQueOtraEstacionCambio) {
  EncabezadoVenta e;
  clsRenglonFactura lineas{tasas_};
  clsRegTS sello;
  CargaVenta c(db_);
  ASSERT_TRUE(c.CargarVenta(idVenta_, e, lineas, sello, false)) << c.Motivo().toStdString();
  ASSERT_TRUE(sello.Capturado());

  otraEstacion([&](QSqlDatabase& otra) {
    ejecutar(otra, QStringLiteral("UPDATE Ventas SET Notas = 'OTRA CAJA', Mesa = 'M7', RWVS = RWVS + 1 "
                                  "WHERE idVenta = %1")
                       .arg(idVenta_));
  });

  EXPECT_EQ(c.EstadoVenta(idVenta_).Mesa, "M7");
  const QString guardar = QStringLiteral("Notas = ") + db_.Sintaxis().Strg(QStringLiteral("ESTA CAJA"));
  const QString clave = QStringLiteral("idVenta = %1").arg(idVenta_);
  EXPECT_EQ(sello.ActualizarConSello(db_, QStringLiteral("Ventas"), guardar, clave, nullptr, false),
            clsRegTS::ResultadoSello::Conflicto);
  EXPECT_EQ(valor(QStringLiteral("SELECT Notas FROM Ventas WHERE idVenta = %1").arg(idVenta_)).toString(),
            "OTRA CAJA");

  clsRegTS nuevo;
  ASSERT_TRUE(c.CargarVenta(idVenta_, e, lineas, nuevo, false));
  EXPECT_EQ(e.Notas, "OTRA CAJA");
  EXPECT_EQ(e.Mesa, "M7");
  EXPECT_NE(nuevo.Sello(), sello.Sello());
  EXPECT_EQ(nuevo.ActualizarConSello(db_, QStringLiteral("Ventas"), guardar, clave, nullptr, false),
            clsRegTS::ResultadoSello::Guardado);
  EXPECT_EQ(valor(QStringLiteral("SELECT Notas FROM Ventas WHERE idVenta = %1").arg(idVenta_)).toString(),
            "ESTA CAJA");
}

// Rows a sale refers to that are gone: what is only shown beside the sale
// (the customer, the issued documents, the tax totals, a line's kitchen
// areas) opens without them; without its header, or with its tax totals
// unreadable, the sale does not open and the window keeps what it held.
// Only a read the engine refuses is reported on screen.
TEST_P(LecturaVentaGuardada, UnaVentaConFilasQueFaltan) {
  MensajesGuionados mensajes;
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C77', 'MARIA PEREZ')"));
  sql(QStringLiteral("UPDATE Ventas SET idCliente = 'C77' WHERE idVenta = %1").arg(idVenta_));
  sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (%1, 0, 40)").arg(idVenta_));
  const struct Caso {
    const char* caso;
    const char* quitar;
    bool abre;
    bool avisa;  // the engine's refusal is shown
  } casos[] = {
      {"nothing gone", nullptr, true, false},
      {"the customer", "DELETE FROM Clientes WHERE idCliente = 'C77'", true, false},
      {"the issued documents", "DELETE FROM Documentos", true, false},
      {"the tax totals", "DELETE FROM Ventas_Impuestos", true, false},
      {"a line's kitchen areas", "DELETE FROM MovimientoInventario_A_ComanderasDestino", true, false},
      {"the tax totals unreadable", "ALTER TABLE Ventas_Impuestos RENAME TO VentasImpuestosAparte", false, true},
      {"the header", "DELETE FROM Ventas", false, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caso);
    if (k.quitar) {
      // The header goes with its owned rows off, as a damaged database has it.
      if (esMariaDB()) sql(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
      else sql(QStringLiteral("PRAGMA foreign_keys = OFF"));
      sql(QString::fromLatin1(k.quitar));
    }
    EncabezadoVenta e;
    e.Notas = QStringLiteral("EN PANTALLA");
    std::shared_ptr<clsImpuesto> motor;
    auto lineas = lineasConMotor(motor);
    bool no = false;
    lineas->AgregarLinea(linea("A1", "ARROZ", "7", "2"), no);
    clsRegTS sello;
    CargaVenta c(db_);
    mensajes.limpiar();
    const bool abre = c.CargarVenta(idVenta_, e, *lineas, sello, false);
    EXPECT_EQ(abre, k.abre) << c.Motivo().toStdString();
    // A row that is missing is no error to report; a table the engine
    // cannot read is, once.
    ASSERT_EQ(mensajes.preguntas().size(), k.avisa ? 1u : 0u);
    if (k.avisa) {
      // In the shop's words, never the engine's (the table's name).
      EXPECT_TRUE(mensajes.ultima().texto.contains(ErroresBaseDatos::kTextoOtra))
          << mensajes.ultima().texto.toStdString();
      EXPECT_FALSE(mensajes.ultima().texto.contains(QStringLiteral("Ventas_Impuestos"), Qt::CaseInsensitive));
    }
    if (abre) {
      EXPECT_EQ(e.idVenta, idVenta_);
      EXPECT_EQ(e.DescripcionCliente, cuantos(QStringLiteral("Clientes WHERE idCliente = 'C77'")) ? "MARIA PEREZ" : "");
      EXPECT_EQ(e.Documentos[EncabezadoVenta::DocFactura].Existe, cuantos(QStringLiteral("Documentos")) > 0);
      EXPECT_EQ(lineas->Renglones(), 3);
      EXPECT_TRUE(sello.Capturado());
    } else {
      EXPECT_FALSE(c.Motivo().isEmpty());
      EXPECT_EQ(e.Notas, "EN PANTALLA");
      ASSERT_EQ(lineas->Renglones(), 1);
      EXPECT_EQ(lineas->Linea(1).Cant, M("7"));
      EXPECT_FALSE(sello.Capturado());
    }
  }
}

VELMORA_EN_CADA_MOTOR(LecturaVentaGuardada);

}  // namespace
