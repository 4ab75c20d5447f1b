// Every right the program checks can be granted from the rights window: the
// window lists only what the permission tree holds, so a right missing from
// it can never be given to a group. A new database has each one in the tree
// of its module (the main window's commands from their own table, the
// windows' checks from the list below), on a consistent materialised path;
// an older database gets the rows from its upgrade, also when it runs twice.
#include <QSet>

#include <iterator>

#include "PruebaEsquemaMotor.h"
#include "clsImpExp.h"
#include "comandos/TablaComandos.h"
#include "cuentas/CambiosMovimientoCuenta.h"
#include "cuentas/DescuentoProntoPagoMovimiento.h"
#include "cuentas/PermisosCuenta.h"
#include "cuentas/PlantillaFinanciamiento.h"
#include "cuentas/PosteoPagoCredito.h"
#include "engine/ComandosMenuReportes.h"
#include "importar/clsIE_PreciosExcel.h"
#include "precios/PermisoCambioMonto.h"

namespace {

// The rights the windows and documents of the main module check (the
// silent checks of a sale's rights, the cards' own and their "Modificar",
// the confirmations that offer another user's authorisation).
const qint32 kDerechosVentanas[] = {
      125, 151, 152, 154, 158, 159, 162, 163, 168, 173, 174, 176, 177, 257, 258, 264, 265, 266, 267, 268, 269,
      270, 272, 275, 276, 277, 278, 279, 288, 289, 290, 301, 302, 333, 334, 335, 341, 347, 348, 349, 401, 402, 404,
      406, 407, 408, 409, 411, 416, 421, 434, 438, 440, 457, 458, 461, 463, 465, 466, 468, 469, 470, 471, 473, 478,
      479, 480, 481, 486, 493, 494, 497, 498, 499, 500, 501, 505, 510, 512, 513, 520, 521, 523, 524, 526, 529, 530,
      531, 533, 534, 535, 538, 539, 540, 542, 545, 546, 547, 548, 550, 551, 552, 554, 555, 572, 573, 579, 608,
      611, 613, 614, 615, 616, 617, 618, 620, 621, 622, 624, 1603, 1604, 1606, 1609, 1610, 1614, 1615, 20001,
      20002, 20003, 20005, 20007, 20010, 20011, 20013, 20014, 20017, 20018, 20019, 20020, 20021, 20022, 20027, 20029, 20031,
      20032, 20033, 20035, 20037, 20043, 20045, 20047, 20053, 20055, 20057, 20059, 20061, 20063, 20065, 20066,
      20067, 20068, 20069, 20071, 20073, 20075, 20077, 20090, 20094, 20098, 20104, 25009, 25010, 25011, 25026,
      25029, 25034, 25038, 25064, 26029, 26031, 26044, 26045, 26046, 26047, 26049, 26053, 26057, 26059, 26060,
      26061, 26062, 26063, 26067, 26069, 26071, 26073, 26084, 26086, 26090, 26091, 26100, 26102, 26110, 26116,
      26117, 26119, 26120, 26122, 26123, 26124, 26126, 26127, 26128, 26134, 26136, 26144, 26150, 26151, 26154,
      26156, 26158, 26160, 26161, 26162, 26166, 26170, 26173, 26174, 26176, 26179, 26180, 26182, 26190, 26196,
      26197,
};

// The rows this version added: what a database of the version before lacks.
const qint32 kAgregadas[] = {
      151, 152, 158, 176, 258, 267, 268, 269, 272, 275, 276, 277, 278, 279, 288, 289, 302, 334, 349, 465,
      466, 471, 497, 498, 499, 500, 501, 513, 523, 535, 554, 572, 573, 617, 620, 621, 1603, 1604, 1606,
      20015, 20021, 20022, 20055, 20068, 20100, 25040, 26035, 26037, 26044, 26062, 26067, 26071,
      26072, 26126, 26127, 26148, 26149, 26161, 77000000,
};

// The rights of the report library besides its menu's: exporting, e-mail,
// costs and serials in the reports, and the company and branch choice.
const qint32 kDerechosReportes[] = {118, 119, 284, 336, 337, 171, 172, 173, 174};

// The rows the version after added to the trees of the accounts window, the
// report library and the import and export library.
const qint32 kAgregadasCuentas[] = {164, 488, 464, 558, 559, 560, 563, 564, 565, 570, 571, 574, 575, 25030, 25031};
const qint32 kAgregadasImpExp[] = {10000000, 454, 455, 456};

QString lista(const qint32* desde, const qint32* hasta) {
  QStringList n;
  for (const qint32* p = desde; p != hasta; ++p) n << QString::number(*p);
  return n.join(QStringLiteral(", "));
}

class ArbolPermisosVerificados : public PruebaEsquemaMotor {
 protected:
  QSet<QString> enArbol(const QString& modulo) {
    QSet<QString> r;
    const QString consulta = QStringLiteral("SELECT idCategoria FROM DetalleArbol WHERE idModulo = '%1'");
    for (const QString& f : filas(consulta.arg(modulo))) r.insert(f);
    return r;
  }
  QStringList agregadas() {
    return filas(QStringLiteral("SELECT idCategoria, Padre, Nombre, Descripcion, Orden, idRama FROM DetalleArbol "
                                "WHERE idModulo = 'VELMORA' AND idCategoria IN (%1) ORDER BY idCategoria")
                     .arg(lista(std::begin(kAgregadas), std::end(kAgregadas))));
  }
};

TEST_P(ArbolPermisosVerificados, CadaDerechoQueSeVerificaEstaEnElArbolDeSuModulo) {
  crearNueva();
  if (HasFatalFailure()) return;
  const QSet<QString> principal = enArbol(QStringLiteral("VELMORA"));
  for (const TablaComandos::Fila& f : TablaComandos::filas()) {
    if (f.derecho == TablaComandos::Derecho::Ninguno) continue;
    const QString modulo = *f.modulo ? QString::fromLatin1(f.modulo) : QStringLiteral("VELMORA");
    EXPECT_TRUE(enArbol(modulo).contains(QString::number(f.comando)))
        << "command " << f.comando << " of " << modulo.toStdString();
  }
  for (const qint32 n : kDerechosVentanas) EXPECT_TRUE(principal.contains(QString::number(n))) << n;

  // The tree stays one: every parent exists, a child sits one level below it
  // and its path starts with its parent's, and no two nodes share a path.
  EXPECT_EQ(filas("SELECT h.idCategoria FROM DetalleArbol h LEFT JOIN DetalleArbol p ON p.idModulo = h.idModulo "
                  "AND p.idCategoria = h.Padre WHERE h.Padre <> 0 AND (p.idCategoria IS NULL OR h.idRama <> p.idRama + 1 "
                  "OR SUBSTR(h.Orden, 1, LENGTH(p.Orden)) <> p.Orden OR LENGTH(h.Orden) <> LENGTH(p.Orden) + 4)"),
            QStringList());
  EXPECT_EQ(filas("SELECT idCategoria FROM DetalleArbol WHERE Padre = 0 AND (idRama <> 1 OR LENGTH(Orden) <> 4)"),
            QStringList());
  EXPECT_EQ(filas("SELECT idModulo, Orden FROM DetalleArbol GROUP BY idModulo, Orden HAVING COUNT(*) > 1"),
            QStringList());
  EXPECT_EQ(filas("SELECT idModulo, idCategoria FROM DetalleArbol GROUP BY idModulo, idCategoria HAVING COUNT(*) > 1"),
            QStringList());
}

// The accounts window and its services ask main-module rights; the report
// library asks each menu command's own tag and a few rights of its own in
// module "REPORTES"; the import and export library asks its import rights
// in module "IMPEXP" and the price and cost rights in the main module. A
// report command's node carries the command's caption.
TEST_P(ArbolPermisosVerificados, LasCuentasLosReportesYLaImportacionTienenSusDerechosEnElArbol) {
  crearNueva();
  if (HasFatalFailure()) return;
  const QSet<QString> principal = enArbol(QStringLiteral("VELMORA"));
  QList<qint32> cuentas{TablaPermisosCuenta::kPermisoVentana,
                        CambiosMovimientoCuenta::kPermisoVencimiento,
                        DescuentoProntoPagoMovimiento::kPermisoCredito,
                        DescuentoProntoPagoMovimiento::kPermisoFueraDePlazo,
                        PosteoPagoCredito::kPermisoOtroCliente,
                        PlantillaFinanciamiento::kPermisoEditarPrecio,
                        PlantillaFinanciamiento::kPermisoReducirPrecio,
                        clsImpExp::kPermisoImpExp,
                        PermisoCambioMonto::kPermisoAumentarPrecio,
                        PermisoCambioMonto::kPermisoReducirPrecio,
                        PermisoCambioMonto::kPermisoAumentarCosto,
                        PermisoCambioMonto::kPermisoReducirCosto};
  for (const ClaseCuenta c : {ClaseCuenta::Cobrar, ClaseCuenta::Pagar, ClaseCuenta::Personal}) {
    const PermisosCuenta::Numeros& n = PermisosCuenta::NumerosDe(c);
    for (const qint32 p : {n.acceso, n.notaCredito, n.notaDebito, n.modificarVencimiento, n.pagoPorCaja, n.pagoPorBanco})
      if (p > 0) cuentas << p;
  }
  for (const qint32 n : cuentas) EXPECT_TRUE(principal.contains(QString::number(n))) << n;

  const QSet<QString> reportes = enArbol(QStringLiteral("REPORTES"));
  for (const ComandosMenuReportes::Comando& c : ComandosMenuReportes::Tabla()) {
    EXPECT_EQ(filas(QStringLiteral("SELECT Nombre FROM DetalleArbol WHERE idModulo = 'REPORTES' AND idCategoria = %1")
                        .arg(c.Tag)),
              QStringList{ComandosMenuReportes::Caption(c.Tag)})
        << c.Tag;
  }
  for (const qint32 n : kDerechosReportes) EXPECT_TRUE(reportes.contains(QString::number(n))) << n;

  const QSet<QString> impexp = enArbol(QStringLiteral("IMPEXP"));
  for (const qint32 n : {clsIE_PreciosExcel::kPermisoCrearItems, clsIE_PreciosExcel::kPermisoCodigoNuevo,
                         clsIE_PreciosExcel::kPermisoAsociar})
    EXPECT_TRUE(impexp.contains(QString::number(n))) << n;
}

// A database of the version before gets the three trees from its upgrade,
// also when the upgrade runs twice.
TEST_P(ArbolPermisosVerificados, LosArbolesDeCuentasReportesEImpExpLleganConLaActualizacion) {
  crearNueva();
  if (HasFatalFailure()) return;
  const QString deLosTres = QStringLiteral(
      "SELECT idModulo, idCategoria, Padre, Nombre, Descripcion, Orden, idRama FROM DetalleArbol WHERE "
      "idModulo = 'REPORTES' OR (idModulo = 'IMPEXP' AND idCategoria IN (%1)) OR (idModulo = 'VELMORA' AND "
      "idCategoria IN (%2)) ORDER BY idModulo, idCategoria")
                                .arg(lista(std::begin(kAgregadasImpExp), std::end(kAgregadasImpExp)),
                                     lista(std::begin(kAgregadasCuentas), std::end(kAgregadasCuentas)));
  const QStringList nueva = filas(deLosTres);
  ASSERT_GT(nueva.size(), static_cast<qsizetype>(std::size(kAgregadasCuentas) + std::size(kAgregadasImpExp)));
  sql(QStringLiteral("DELETE FROM DetalleArbol WHERE idModulo IN ('REPORTES', 'IMPEXP') OR (idModulo = 'VELMORA' AND "
                     "idCategoria IN (%1))")
          .arg(lista(std::begin(kAgregadasCuentas), std::end(kAgregadasCuentas))));
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    sql("UPDATE Valores SET ValorLargo = 88 WHERE idVariable = 'DBVERSION'");
    actualizar();
    if (HasFatalFailure()) return;
    EXPECT_EQ(filas(deLosTres), nueva);
  }
}

TEST_P(ArbolPermisosVerificados, UnaBaseAnteriorLosRecibeDeSuActualizacion) {
  crearNueva();
  if (HasFatalFailure()) return;
  const QStringList nueva = agregadas();
  ASSERT_EQ(nueva.size(), static_cast<qsizetype>(std::size(kAgregadas)));
  // A database of the version before, without the rows.
  sql(QStringLiteral("DELETE FROM DetalleArbol WHERE idModulo = 'VELMORA' AND idCategoria IN (%1)")
          .arg(lista(std::begin(kAgregadas), std::end(kAgregadas))));
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    sql("UPDATE Valores SET ValorLargo = 86 WHERE idVariable = 'DBVERSION'");
    actualizar();
    if (HasFatalFailure()) return;
    EXPECT_EQ(agregadas(), nueva);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ArbolPermisosVerificados);
