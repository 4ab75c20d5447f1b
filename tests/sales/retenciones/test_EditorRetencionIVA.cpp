// A stored document's VAT withholding set again under another scheme, on
// each engine: the posted tax rows keep their amounts and rounding, a cash
// sale moves the difference through its open register, a credit sale or a
// purchase brings its account movement in line, and a failure at any step
// leaves every table as it was.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "EstacionEnHilo.h"

#include "../caja/FixtureCaja.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "caja/CajaRetencionVenta.h"
#include "clsDB.h"
#include "taxes/EditorRetencionIVA.h"
#include "taxes/ui/frmEditarRetencionIVA.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Security that keeps the event rows the acceptance writes, with whether
// they went through its open transaction (two stations log from their own
// threads).
class SeguridadEventos : public ServiciosSeguridad {
 public:
  SeguridadEventos() { PrestarServicio<ServiciosSeguridad>(this); }
  ~SeguridadEventos() override { PrestarServicio<ServiciosSeguridad>(nullptr); }
  bool RegistrarEvento(qint32, const QString& nombreCorto, const QString&, qint32 referencia, const QString&, qint32,
                       clsDB* db, const QString&) override {
    const std::lock_guard<std::mutex> guardia(mutex_);
    eventos.push_back({nombreCorto, referencia, db && db->NivelTransaccion() > 0});
    return true;
  }
  struct Evento {
    QString codigo;
    qint32 referencia;
    bool enTransaccion;
  };
  std::vector<Evento> eventos;

 private:
  std::mutex mutex_;
};

using Paso = EditorRetencionIVA::Paso;

class EditorRetencion : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    abrirCajas();
    RegistroServicios::Instalar<ICajaRetencionVenta>(
        std::make_shared<CajaRetencionVenta>([this] { return sesion_; }, cache_));
    for (const char* s : {
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
             "('IVA_160', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)",
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
             "('IVA_080', 'IVA', 0.08, 'ALICUOTA REDUCIDA', 1, 1)",
             "INSERT INTO EsquemaRetencionesImpuestos (idEsquema, Descripcion) VALUES ('R75', '75%')",
             "INSERT INTO EsquemaRetencionesImpuestos (idEsquema, Descripcion) VALUES ('R100', '100%')",
             "INSERT INTO EsquemaRetencionesImpuestos_Detalle (idEsquema, idImpuesto, Porcentaje) VALUES "
             "('R75', 'IVA_160', 0.75), ('R75', 'IVA_080', 0.75), ('R100', 'IVA_160', 1), ('R100', 'IVA_080', 1)",
             "INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania) VALUES ('DEF', 'DEF', 'DEF', "
             "'DEF')",
             "INSERT INTO Compras (Fiscal) VALUES (1)",
         })
      sql(s);
    venta_ = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    compra_ = valor(QStringLiteral("SELECT MAX(idCompra) FROM Compras")).toInt();
  }
  void TearDown() override {
    RegistroServicios::Retirar<ICajaRetencionVenta>();
    PruebaCaja::TearDown();
  }

  // The document's two tax rows as posted under the 75 % scheme: 16 % on
  // 100 printed as 16.01 (a rounding adjustment), 8 % on 50.
  void filas(const char* tabla, const char* clave, qint32 id) {
    for (const char* v : {"'IVA_160', 0, 100, 16, 0.16, 16.01, 0.75, 12.0075, 0, 0.01",
                          "'IVA_080', 0, 50, 4, 0.08, 4, 0.75, 3, 0, 0"})
      sql(QStringLiteral("INSERT INTO %1 (%2, idImpuesto, Exento, BaseImponible, Impuesto, Alicuota, BaseRetencion, "
                         "AlicuotaRetencion, MontoRetencion, RedBI, RedImpuesto) VALUES (%3, %4)")
              .arg(QLatin1String(tabla), QLatin1String(clave), QString::number(id), QLatin1String(v)));
  }
  // An account movement of a document, with its own tax rows.
  qint32 movimiento(const char* origen, qint32 codigo, bool deVenta, bool conFilas = true) {
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idVenta, idOrigenMovimientoCuenta, "
                       "CodigoOrigen, Monto, Debe, MontoBruto, TotalRetencionesIVA) VALUES ('CXCOBRAR', 'DEF', %1, '%2', "
                       "%3, -155.0025, 155.0025, -150, 15.0075)")
            .arg(deVenta ? QString::number(codigo) : QStringLiteral("NULL"), QLatin1String(origen),
                 QString::number(codigo)));
    const qint32 id = valor(QStringLiteral("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta")).toInt();
    if (conFilas) filas("MovimientoCuenta_Impuestos", "idMovimientoCuenta", id);
    return id;
  }
  // Everything an acceptance may write, as text.
  QStringList estado() {
    QStringList r;
    for (const char* s :
         {"SELECT 'V', idVenta, idImpuesto, Impuesto, RedImpuesto, BaseImponible, BaseRetencion, AlicuotaRetencion, "
          "MontoRetencion FROM Ventas_Impuestos ORDER BY idImpuesto",
          "SELECT 'C', idCompra, idImpuesto, Impuesto, RedImpuesto, BaseImponible, BaseRetencion, AlicuotaRetencion, "
          "MontoRetencion FROM Compras_Impuestos ORDER BY idImpuesto",
          "SELECT 'MI', idMovimientoCuenta, idImpuesto, Impuesto, RedImpuesto, BaseImponible, BaseRetencion, "
          "AlicuotaRetencion, MontoRetencion FROM MovimientoCuenta_Impuestos ORDER BY idMovimientoCuenta, idImpuesto",
          "SELECT 'M', idMovimientoCuenta, Monto, Debe, MontoBruto, TotalRetencionesIVA FROM MovimientoCuenta",
          "SELECT 'K', idCaja, idOperacionCaja, idFormaDePago, InfoAdic, Entrada, Monto FROM MovimientoCaja ORDER BY "
          "idMovimiento"}) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QString::fromUtf8(s))) << s << q.lastError().text().toStdString();
      while (q.next()) {
        QStringList f;
        for (int i = 0; i < q.record().count(); ++i) {
          const QVariant v = q.value(i);
          const auto m = Monto::desdeVariant(v);
          f << (v.isNull() ? QStringLiteral("NULL") : (m && i > 2) ? m->toString() : v.toString());
        }
        r << f.join(u'|');
      }
    }
    return r;
  }
  QString fila(const char* letra, qint32 id, const char* resto) {
    return QLatin1String(letra) + u'|' + QString::number(id) + u'|' + QLatin1String(resto);
  }

  SeguridadEventos seguridad_;
  qint32 venta_ = 0;
  qint32 compra_ = 0;
};

struct CasoCaja {
  const char* esquema;
  const char* movimientoCaja;  // "" none
  const char* ret160;          // base|rate|amount of the 16 % row afterwards
  const char* ret080;
};

const CasoCaja kCasosCaja[] = {
    {"R75", "", "16.01|0.75|12.0075", "4|0.75|3"},
    // 5.0025 more withheld: handed back to the customer.
    {"R100", "C1|DEVRET|EFECTIVO|RETENCIONES VENTA %1|0|-5.0025", "16.01|1|16.01", "4|1|4"},
    // Nothing withheld any more: the customer pays the 15.0075 in.
    {"DEF", "C1|ABORET|EFECTIVO|RETENCIONES VENTA %1|1|15.0075", "0|0|0", "0|0|0"},
};

}  // namespace

TEST_P(EditorRetencion, ACashSaleMovesOnlyTheDifferenceThroughItsRegisterAndKeepsThePostedTax) {
  filas("Ventas_Impuestos", "idVenta", venta_);
  for (const CasoCaja& c : kCasosCaja) {
    SCOPED_TRACE(c.esquema);
    sql("DELETE FROM MovimientoCaja");
    sql("UPDATE Ventas_Impuestos SET BaseRetencion = Impuesto + RedImpuesto, AlicuotaRetencion = "
        "0.75, MontoRetencion = CASE WHEN idImpuesto = 'IVA_160' THEN 12.0075 ELSE 3 END");
    EditorRetencionIVA e(db_);
    ASSERT_TRUE(e.AbrirVenta(venta_));
    ASSERT_TRUE(e.Listo());
    EXPECT_TRUE(e.ConComprobante());
    ASSERT_EQ(e.Filas().size(), 2u);
    EXPECT_EQ(e.Filas()[1].idImpuesto, QStringLiteral("IVA_160"));
    EXPECT_EQ(e.Filas()[1].impuesto.toString(), QStringLiteral("16.01"));
    EXPECT_TRUE(e.Esquemas().contains(QStringLiteral("R100")));
    QString motivo;
    ASSERT_TRUE(e.Aplicar(QString::fromLatin1(c.esquema), motivo)) << motivo.toStdString();
    QStringList esperado = {
        fila("V", venta_, "IVA_080|4|0|50|") + QLatin1String(c.ret080),
        fila("V", venta_, "IVA_160|16|0.01|100|") + QLatin1String(c.ret160),
    };
    if (*c.movimientoCaja) esperado << QStringLiteral("K|") + QString::fromLatin1(c.movimientoCaja).arg(venta_);
    EXPECT_EQ(estado(), esperado);
    ASSERT_FALSE(seguridad_.eventos.empty());
    EXPECT_TRUE(seguridad_.eventos.back().enTransaccion);
  }
}

// A sale on credit, a sale debit note and a purchase: the document's rows,
// the movement's own rows and its amounts, never a cash movement.
TEST_P(EditorRetencion, ADocumentOnAccountBringsItsMovementInLine) {
  struct Caso {
    const char* origen;
    bool compra;
  };
  for (const Caso& c : {Caso{"VENTA", false}, Caso{"NDVENTA", false}, Caso{"COMPRA", true}}) {
    SCOPED_TRACE(c.origen);
    for (const char* t : {"Ventas_Impuestos", "Compras_Impuestos", "MovimientoCuenta"}) sql(QStringLiteral("DELETE FROM ") + t);
    const qint32 doc = c.compra ? compra_ : venta_;
    filas(c.compra ? "Compras_Impuestos" : "Ventas_Impuestos", c.compra ? "idCompra" : "idVenta", doc);
    const qint32 mov = movimiento(c.origen, doc, !c.compra);
    EditorRetencionIVA e(db_);
    if (c.compra)
      ASSERT_TRUE(e.AbrirMovimiento(mov));
    else
      ASSERT_TRUE(e.AbrirVenta(venta_));
    ASSERT_TRUE(e.Listo());
    EXPECT_EQ(e.MovimientoCuenta(), mov);
    EXPECT_EQ(e.ConComprobante(), !c.compra);
    QString motivo;
    ASSERT_TRUE(e.Aplicar(QStringLiteral("R100"), motivo)) << motivo.toStdString();
    const char* letra = c.compra ? "C" : "V";
    EXPECT_EQ(estado(), (QStringList{
                            fila(letra, doc, "IVA_080|4|0|50|4|1|4"),
                            fila(letra, doc, "IVA_160|16|0.01|100|16.01|1|16.01"),
                            fila("MI", mov, "IVA_080|4|0|50|4|1|4"),
                            fila("MI", mov, "IVA_160|16|0.01|100|16.01|1|16.01"),
                            // 170.01 less 20.01 withheld; the base without rounding.
                            fila("M", mov, "-150|150|-150|20.01"),
                        }));
  }
}

// A movement written without its own tax rows gets them, with the posted
// figures of the document's rows (rounding included) and the new withholding.
TEST_P(EditorRetencion, AMovementWithoutItsOwnTaxRowsGetsThemAsPosted) {
  filas("Ventas_Impuestos", "idVenta", venta_);
  const qint32 mov = movimiento("VENTA", venta_, true, false);
  EditorRetencionIVA e(db_);
  ASSERT_TRUE(e.AbrirVenta(venta_));
  QString motivo;
  ASSERT_TRUE(e.Aplicar(QStringLiteral("R100"), motivo)) << motivo.toStdString();
  const QStringList s = estado();
  EXPECT_TRUE(s.contains(fila("MI", mov, "IVA_160|16|0.01|100|16.01|1|16.01")));
  EXPECT_TRUE(s.contains(fila("MI", mov, "IVA_080|4|0|50|4|1|4")));
  EXPECT_TRUE(s.contains(fila("M", mov, "-150|150|-150|20.01")));
}

TEST_P(EditorRetencion, AMovementOfAnotherOriginOrADocumentWithoutRowsIsNotListed) {
  const qint32 pago = movimiento("PAGO", 7, false);
  EditorRetencionIVA e(db_);
  EXPECT_TRUE(e.AbrirMovimiento(pago));
  EXPECT_FALSE(e.Listo());
  EXPECT_FALSE(e.AbrirMovimiento(pago + 100));
  EXPECT_TRUE(e.AbrirVenta(venta_));
  EXPECT_FALSE(e.Listo());
  QString motivo;
  EXPECT_FALSE(e.Aplicar(QStringLiteral("R100"), motivo));
}

// A failure at each step, and a closed register: nothing written at all.
TEST_P(EditorRetencion, AFailureAtAnyStepLeavesEveryTableAsItWas) {
  struct Caso {
    const char* que;
    bool credito;
    std::optional<Paso> falla;
    bool cajaCerrada;
  };
  const Caso casos[] = {
      {"cash: loading", false, Paso::Cargar, false},
      {"cash: document rows", false, Paso::FilasDocumento, false},
      {"cash: register", false, Paso::Caja, false},
      {"cash: event", false, Paso::Evento, false},
      {"cash: register closed", false, std::nullopt, true},
      {"credit: document rows", true, Paso::FilasDocumento, false},
      {"credit: movement rows", true, Paso::FilasMovimiento, false},
      {"credit: movement", true, Paso::Movimiento, false},
      {"credit: event", true, Paso::Evento, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    for (const char* t : {"Ventas_Impuestos", "MovimientoCuenta", "MovimientoCaja"}) sql(QStringLiteral("DELETE FROM ") + t);
    filas("Ventas_Impuestos", "idVenta", venta_);
    if (c.credito) movimiento("VENTA", venta_, true);
    sql(QStringLiteral("UPDATE CajasEstado SET Abierta = %1").arg(c.cajaCerrada ? 0 : 1));
    const QStringList antes = estado();
    const QVariant rwvs = valor(QStringLiteral("SELECT RWVS FROM CajasEstado WHERE idCaja = 'C1'"));
    EditorRetencionIVA e(db_);
    ASSERT_TRUE(e.AbrirVenta(venta_));
    e.antesDePaso = [&](Paso p) { return !c.falla || p != *c.falla; };
    QString motivo;
    EXPECT_FALSE(e.Aplicar(QStringLiteral("R100"), motivo));
    EXPECT_FALSE(motivo.isEmpty());
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(valor(QStringLiteral("SELECT RWVS FROM CajasEstado WHERE idCaja = 'C1'")), rwvs);
  }
}

// Two stations set the same cash sale's withholding at once: the second
// waits for the first and finds nothing left to move, so the customer is
// paid the difference once.
TEST_P(EditorRetencion, TwoStationsAtOnceMoveTheCashDifferenceOnce) {
  filas("Ventas_Impuestos", "idVenta", venta_);
  std::atomic<bool> dentro{false};
  bool okOtra = false;
  EstacionEnHilo otra;
  otra.Lanzar(base(), [&](clsDB& db) {
    EditorRetencionIVA e(db);
    if (!e.AbrirVenta(venta_)) return;
    // It holds its transaction open a while once its rows are written.
    e.antesDePaso = [&](Paso p) {
      if (p == Paso::Evento) {
        dentro = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
      }
      return true;
    };
    QString motivo;
    okOtra = e.Aplicar(QStringLiteral("R100"), motivo);
  });
  while (!dentro) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EditorRetencionIVA e(db_);
  ASSERT_TRUE(e.AbrirVenta(venta_));
  QString motivo;
  const bool ok = e.Aplicar(QStringLiteral("R100"), motivo);
  otra.Esperar();
  EXPECT_TRUE(okOtra);
  EXPECT_TRUE(ok) << motivo.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja")).toInt(), 1);
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja"))), Monto() - *Monto::leerInvariante(u"5.0025"));
}

// The window on a purchase's movement: its rows listed, no voucher
// button; a failed acceptance says so after the rollback and stays open
// for another scheme, a good one says so and closes.
TEST_P(EditorRetencion, TheWindowStaysOpenAfterAFailureAndClosesOnSuccess) {
  filas("Compras_Impuestos", "idCompra", compra_);
  const qint32 mov = movimiento("COMPRA", compra_, false);
  frmEditarRetencionIVA f(&db_);
  f.idCuenta(mov);
  ASSERT_TRUE(f.Listo());
  f.show();
  EXPECT_EQ(f.lvRete()->topLevelItemCount(), 2);
  EXPECT_FALSE(f.bAsignarComprobante()->isVisible());
  f.cmbEsquemaRetencion()->setCurrentText(QStringLiteral("R100"));
  const QStringList antes = estado();
  f.Editor().antesDePaso = [](Paso p) { return p != Paso::Movimiento; };
  f.bAceptar()->click();
  EXPECT_FALSE(f.SeAcepto());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(guion_.ultima().texto, QString::fromUtf8("No se pudo establecer retención"));
  EXPECT_EQ(estado(), antes);

  f.Editor().antesDePaso = {};
  f.bAceptar()->click();
  EXPECT_TRUE(f.SeAcepto());
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(guion_.ultima().texto, QString::fromUtf8("Retenciones establecidas con éxito"));
  EXPECT_NE(estado(), antes);
}

VELMORA_EN_CADA_MOTOR(EditorRetencion);
