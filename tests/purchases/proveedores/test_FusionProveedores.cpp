// Merging two suppliers: every registered table rewritten in every company
// and branch (a branch that is not in CompaniasSede too), each branch's
// rows with that branch's open lot; payments found through the movements
// they pay; item references moved where free; the surviving supplier's
// balances recomputed; the change and the event logged; the absorbed
// supplier gone. A failure at any statement, a balance that cannot be
// written or a station killed halfway leaves every table as it was; of two
// stations merging the same supplier one wins and the other writes
// nothing; "DEF" is never merged.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "PruebaProveedores.h"
#include "ColumnasProveedor.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "caja/ColumnasProveedorCaja.h"
#include "clsDB.h"
#include "compras/ColumnasProveedorCompras.h"
#include "cuentas/ColumnasProveedorCuentas.h"
#include "entradas/ColumnasProveedorEntradas.h"
#include "proveedores/FusionProveedores.h"

namespace {

using R = FusionProveedores::Resultado;

// Security that also keeps the event log, through the connection it is
// handed so that the event commits or rolls back with the merge.
class SeguridadConEventos : public SeguridadProveedores {
 public:
  bool RegistrarEvento(qint32 tipo, const QString& nombre, const QString& descripcion, qint32, const QString& cadena,
                       qint32, clsDB* db, const QString&) override {
    if (!db) return false;
    return db->EjecutarSQLParam(QStringLiteral("INSERT INTO Eventos (Fecha, Tipo, NombreCorto, Descripcion, "
                                               "CodigoRegistroCadena) VALUES (?, ?, ?, ?, ?)"),
                                nullptr, {QDateTime(QDate(2026, 12, 1), QTime(10, 0)), tipo, nombre, descripcion, cadena},
                                {.avisarError = false});
  }
};

// The tables a merge may touch.
const char* const kTablas[] = {"Compras",        "IngresoMercancia",       "EgresoMercancia", "PagosCuenta",
                               "PagosCuenta_Detalle", "MovimientoCuenta", "MovimientoCaja",
                               "PagosCuentaRetenciones", "ProveedoresItem", "Proveedores", "SaldosProveedores",
                               "CambiosDB",      "Eventos"};

class Fusion : public PruebaProveedores {
 protected:
  void SetUp() override {
    PruebaProveedores::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_ = std::make_shared<SeguridadConEventos>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    RegistrarColumnasProveedorCompras();
    RegistrarColumnasProveedorEntradas();
    RegistrarColumnasProveedorCuentas();
    RegistrarColumnasProveedorCaja();
    sesion_.idCompania = QStringLiteral("DEF");
    sesion_.idSedeCompania = QStringLiteral("DEF");
    sesion_.usuario = QStringLiteral("ANA");
    sesion_.ahora = [] { return QDateTime(QDate(2026, 12, 15), QTime(9, 0)); };
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P2', 'UNO REPETIDO')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P3', 'OTRO')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE')");
    // Branch DEF/DEF is in CompaniasSede; DEF/S2 is not (a branch removed
    // or one whose rows came from another installation).
    for (const char* sede : {"DEF", "S2"}) {
      const QString s = QString::fromLatin1(sede);
      for (const char* p : {"P2", "P3"}) {
        const QString v = QStringLiteral("'%1', 'DEF', '%2', 1").arg(QString::fromLatin1(p), s);
        sql("INSERT INTO Compras (idProveedor, idCompania, idSedeCompania, idLoteTransporte) VALUES (" + v + ")");
        sql("INSERT INTO IngresoMercancia (idProveedor, idCompania, idSedeCompania, idLoteTransporte) VALUES (" + v +
            ")");
        sql("INSERT INTO EgresoMercancia (idProveedor, idCompania, idSedeCompania, idLoteTransporte) VALUES (" + v +
            ")");
        sql("INSERT INTO MovimientoCaja (idProveedor, idCompania, idSedeCompania, idLoteTransporte, idCaja, "
            "idOperacionCaja) VALUES (" +
            v + ", 'DEF', 'RETIROCAJA')");
        sql("INSERT INTO MovimientoCuenta (idProveedor, idCompania, idSedeCompania, idLoteTransporte, idCuenta, "
            "Monto, Valido) VALUES (" +
            v + ", 'CXPAGAR', 100, 1)");
      }
    }
    // The surviving supplier's own movement, before the merge.
    sql("INSERT INTO MovimientoCuenta (idProveedor, idCompania, idSedeCompania, idLoteTransporte, idCuenta, Monto, "
        "Valido) VALUES ('P1', 'DEF', 'DEF', 1, 'CXPAGAR', 40, 1)");
    // A payment of P2's movement in S2 that names nobody; one of P3's; a
    // customer's.
    sql("INSERT INTO PagosCuenta (idPagoCuenta, idProveedor, idCompania, idSedeCompania, idLoteTransporte) VALUES "
        "(1, NULL, 'DEF', 'S2', 1)");
    sql("INSERT INTO PagosCuenta (idPagoCuenta, idProveedor, idCompania, idSedeCompania, idLoteTransporte) VALUES "
        "(2, 'P3', 'DEF', 'DEF', 1)");
    sql("INSERT INTO PagosCuenta (idPagoCuenta, idProveedor, idCompania, idSedeCompania, idLoteTransporte) VALUES "
        "(3, NULL, 'DEF', 'DEF', 1)");
    sql("INSERT INTO PagosCuenta (idPagoCuenta, idProveedor, idCompania, idSedeCompania, idLoteTransporte) VALUES "
        "(4, 'P2', 'DEF', 'DEF', 1)");
    const QString p2s2 = valor("SELECT idMovimientoCuenta FROM MovimientoCuenta WHERE idProveedor = 'P2' AND "
                               "idSedeCompania = 'S2'")
                             .toString();
    const QString p3 = valor("SELECT MIN(idMovimientoCuenta) FROM MovimientoCuenta WHERE idProveedor = 'P3'")
                           .toString();
    sql("INSERT INTO MovimientoCuenta (idCliente, idCompania, idSedeCompania, idCuenta, Monto) VALUES ('C1', 'DEF', "
        "'DEF', 'CXCOBRAR', 5)");
    const QString c1 = valor("SELECT idMovimientoCuenta FROM MovimientoCuenta WHERE idCliente = 'C1'").toString();
    sql("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta) VALUES (1, " + p2s2 + ")");
    sql("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta) VALUES (2, " + p3 + ")");
    sql("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta) VALUES (3, " + c1 + ")");
    sql("INSERT INTO PagosCuentaRetenciones (idPagoCuenta, idCompania, idProveedor) VALUES (1, 'DEF', 'P2')");
    sql("INSERT INTO PagosCuentaRetenciones (idPagoCuenta, idCompania, idProveedor) VALUES (2, 'DEF', 'P3')");
    // P1 has a reference of I1/CAJA; P2 has one too and one of I1/PAQ.
    sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor, Referencia) VALUES ('DEF', 'I1', 'CAJA', "
        "'P1', 'R-P1')");
    sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor, Referencia) VALUES ('DEF', 'I1', 'CAJA', "
        "'P2', 'R-P2-CAJA')");
    sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor, Referencia) VALUES ('DEF', 'I1', 'PAQ', "
        "'P2', 'R-P2-PAQ')");
    sql("INSERT INTO SaldosProveedores (id, idCompania, idSedeCompania, SaldoPendiente) VALUES ('P2', 'DEF', 'DEF', "
        "100)");
  }
  void TearDown() override {
    for (const ColumnaProveedor& c : ColumnasProveedor::Registradas()) ColumnasProveedor::Retirar(c.tabla);
    PruebaProveedores::TearDown();
  }

  FusionProveedores motor(clsDB& db) {
    FusionProveedores f(db, sesion_);
    // The open lot of each branch.
    f.LoteDe = [](clsDB&, const QString&, const QString& sede) { return sede == QLatin1String("DEF") ? 70 : 80; };
    return f;
  }
  R unir(const char* s = "P1", const char* a = "P2") {
    return motor(db_).UnirProveedores(QString::fromLatin1(s), QString::fromLatin1(a));
  }
  // Everything the merge may touch, row by row.
  QString huella() {
    QStringList h;
    for (const char* t : kTablas) h << QString::fromLatin1(t) << filas(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3, 4").arg(QString::fromLatin1(t)));
    return h.join(u'\n');
  }

  std::shared_ptr<SeguridadConEventos> seguridad_;
  SesionCaja sesion_;
};

TEST_P(Fusion, ElRegistroSigueElOrdenDeLaUnion) {
  QStringList tablas;
  for (const ColumnaProveedor& c : ColumnasProveedor::Registradas()) tablas << c.tabla;
  EXPECT_EQ(tablas, (QStringList{"Compras", "IngresoMercancia", "EgresoMercancia", "PagosCuenta", "MovimientoCuenta",
                                 "MovimientoCaja", "PagosCuentaRetenciones"}));
}

TEST_P(Fusion, CadaTablaRegistradaPasaAlQueQuedaConElLoteDeSuSede) {
  ASSERT_EQ(unir(), R::Hecho);
  for (const char* t : {"Compras", "IngresoMercancia", "EgresoMercancia", "MovimientoCaja"}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(filas(QStringLiteral("SELECT idProveedor, idSedeCompania, idLoteTransporte FROM %1 ORDER BY "
                                   "idProveedor, idSedeCompania")
                        .arg(QString::fromLatin1(t))),
              (QStringList{"P1|DEF|70", "P1|S2|80", "P3|DEF|1", "P3|S2|1"}));
  }
  EXPECT_EQ(filas("SELECT idProveedor, idSedeCompania, idLoteTransporte FROM MovimientoCuenta WHERE idCuenta = "
                  "'CXPAGAR' ORDER BY idProveedor, idSedeCompania, idLoteTransporte"),
            (QStringList{"P1|DEF|1", "P1|DEF|70", "P1|S2|80", "P3|DEF|1", "P3|S2|1"}));
  EXPECT_EQ(filas("SELECT idCliente FROM MovimientoCuenta WHERE idCuenta = 'CXCOBRAR'"), QStringList{"C1"});
  // The payment of P2's movement moves with it, P2's own too; P3's and the
  // customer's stay.
  EXPECT_EQ(filas("SELECT idPagoCuenta, idProveedor, idLoteTransporte FROM PagosCuenta ORDER BY idPagoCuenta"),
            (QStringList{"1|P1|80", "2|P3|1", "3|NULL|1", "4|P1|70"}));
  EXPECT_EQ(filas("SELECT idProveedor FROM PagosCuentaRetenciones ORDER BY idPagoCuenta"),
            (QStringList{"P1", "P3"}));
  // P1 keeps its own reference of I1/CAJA; P2's of I1/PAQ is now P1's.
  EXPECT_EQ(filas("SELECT idUnidad, idProveedor, Referencia FROM ProveedoresItem ORDER BY idUnidad"),
            (QStringList{"CAJA|P1|R-P1", "PAQ|P1|R-P2-PAQ"}));
  EXPECT_EQ(filas("SELECT idProveedor FROM Proveedores ORDER BY idProveedor"), (QStringList{"DEF", "P1", "P3"}));
  // Balances of P1 in both branches; P2's are gone.
  EXPECT_EQ(filas("SELECT id, idSedeCompania FROM SaldosProveedores ORDER BY id, idSedeCompania"),
            (QStringList{"P1|DEF", "P1|S2"}));
  // What is owed to a supplier is kept with the ledger's sign.
  EXPECT_EQ(valor("SELECT SaldoPendiente FROM SaldosProveedores WHERE idSedeCompania = 'DEF'").toDouble(), -140.0);
  EXPECT_EQ(valor("SELECT SaldoPendiente FROM SaldosProveedores WHERE idSedeCompania = 'S2'").toDouble(), -100.0);
  EXPECT_EQ(filas("SELECT Tabla, Operacion, Clave1String FROM CambiosDB WHERE Tabla = 'Proveedores' ORDER BY "
                  "Operacion"),
            (QStringList{"Proveedores|0|P1", "Proveedores|1|P2"}));
  EXPECT_EQ(filas("SELECT Tipo, NombreCorto, CodigoRegistroCadena FROM Eventos"), QStringList{"26|UPRV|P1"});
  EXPECT_TRUE(valor("SELECT Descripcion FROM Eventos").toString().startsWith("Proveedor P2 unido a P1"));
}

TEST_P(Fusion, UnaFallaEnCualquierSentenciaDejaTodoComoEstaba) {
  const QString antes = huella();
  QStringList pasos;
  for (int k = 0;; ++k) {
    int n = 0;
    QString donde;
    FusionProveedores f = motor(db_);
    f.AlPaso = [&](const QString& p) {
      if (n++ < k) return true;
      donde = p;
      return false;
    };
    const R r = f.UnirProveedores(QStringLiteral("P1"), QStringLiteral("P2"));
    if (donde.isEmpty()) {
      EXPECT_EQ(r, R::Hecho);
      break;
    }
    SCOPED_TRACE(donde.toStdString());
    pasos << donde;
    EXPECT_EQ(r, R::Fallido);
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    ASSERT_LT(k, 60);
  }
  // Every table was reached.
  for (const char* t : {"Compras", "IngresoMercancia", "EgresoMercancia", "PagosCuenta", "MovimientoCuenta",
                        "MovimientoCaja", "PagosCuentaRetenciones", "ProveedoresItem", "SaldosProveedores",
                        "CalcularSaldos", "CambiosDB", "Eventos", "Proveedores:eliminar"})
    EXPECT_TRUE(pasos.contains(QString::fromLatin1(t))) << t;
}

TEST_P(Fusion, SaldosQueNoSePuedenGuardarFallanLaUnion) {
  sql("DROP TABLE SaldosProveedores");
  const QStringList compras = filas("SELECT idProveedor, idLoteTransporte FROM Compras ORDER BY idCompra");
  EXPECT_EQ(unir(), R::Fallido);
  EXPECT_EQ(filas("SELECT idProveedor, idLoteTransporte FROM Compras ORDER BY idCompra"), compras);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'P2'").toInt(), 1);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Eventos").toInt(), 0);
}

TEST_P(Fusion, UnaTablaQueNadieRegistroDetieneLaUnionEnLaClave) {
  // Without the ledger registered its rows still name P2, whose deletion
  // the key refuses.
  ColumnasProveedor::Retirar(QStringLiteral("MovimientoCuenta"));
  ColumnasProveedor::Retirar(QStringLiteral("PagosCuenta"));
  const QString antes = huella();
  EXPECT_EQ(unir(), R::Fallido);
  EXPECT_EQ(huella(), antes);
}

TEST_P(Fusion, ElPredeterminadoNoSeUneNiAbsorbe) {
  const QString antes = huella();
  EXPECT_EQ(unir("DEF", "P2"), R::Predeterminado);
  EXPECT_EQ(unir("def", "P2"), R::Predeterminado);
  EXPECT_EQ(unir("P1", "DEF"), R::Predeterminado);
  EXPECT_EQ(unir("P1", "p1"), R::MismoCodigo);
  EXPECT_EQ(unir("P1", "P9"), R::NoExiste);
  seguridad_->negados.insert(FusionProveedores::kPermisoEdicion);
  EXPECT_EQ(unir(), R::SinPermiso);
  EXPECT_EQ(huella(), antes);
  QStringList candidatos;
  ASSERT_TRUE(motor(db_).Candidatos(QStringLiteral("p1"), candidatos));
  EXPECT_EQ(candidatos, (QStringList{"P2", "P3"}));
}

TEST_P(Fusion, DosEstacionesUnenElMismoProveedorYSoloUnaEscribe) {
  R resultados[2]{};
  EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
    resultados[i] = motor(db).UnirProveedores(QString::fromLatin1(i == 0 ? "P1" : "P3"), QStringLiteral("P2"));
  });
  const int hechas = (resultados[0] == R::Hecho) + (resultados[1] == R::Hecho);
  ASSERT_EQ(hechas, 1);
  const R otra = resultados[0] == R::Hecho ? resultados[1] : resultados[0];
  EXPECT_TRUE(otra == R::NoExiste || otra == R::Conflicto) << static_cast<int>(otra);
  const QString ganador = resultados[0] == R::Hecho ? "P1" : "P3";
  // Every row of P2 went to the winner alone (P3 had two of its own).
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Compras WHERE idProveedor = '" + ganador + "'").toInt(),
            ganador == QLatin1String("P3") ? 4 : 2);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Compras WHERE idProveedor = '" + (ganador == QLatin1String("P3") ? QStringLiteral("P1") : QStringLiteral("P3")) + "'").toInt(),
            ganador == QLatin1String("P3") ? 0 : 2);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Compras WHERE idProveedor = 'P2'").toInt(), 0);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Eventos").toInt(), 1);
}

TEST_P(Fusion, UnaEstacionMuertaAMitadDeLaUnionNoDejaNadaAMedias) {
  for (const char* donde : {"MovimientoCuenta", "ProveedoresItem", "CalcularSaldos", "Proveedores:eliminar"}) {
    SCOPED_TRACE(donde);
    const QString antes = huella();
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      FusionProveedores f = motor(db);
      f.AlPaso = [&](const QString& p) {
        if (p == QLatin1String(donde)) detenerse();
        return true;
      };
      f.UnirProveedores(QStringLiteral("P1"), QStringLiteral("P2"));
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(huella(), antes);
  }
  EXPECT_EQ(unir(), R::Hecho);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Fusion);
