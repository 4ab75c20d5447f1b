// Correcting the numbers of a saved goods document on each engine: stored
// trimmed and upper case, on the document and on the purchases that point
// to it, in one transaction; a stale reading, an annulled document or a
// purchase changed meanwhile changes nothing at all.
#include <gtest/gtest.h>

#include "PruebaGuardado.h"
#include "mercancia/CorreccionNumerosMercancia.h"
#include "mercancia/LecturaEncabezadoMercancia.h"

namespace {

// Purchases are inserted with plain SQL, so each test decides how they point to the document. The
// helpers return the three numbers joined by slashes, which lets one comparison cover them all.
class CorreccionNumerosPrueba : public PruebaGuardado {
 protected:
  // Reads the row version as it is stored now, from the table and key that belong to an entry or
  // an exit. Corregir takes this value as proof that the caller has seen the latest state.
  qint32 rwvs(bool entrada, qint32 id) {
    return valor(QStringLiteral("SELECT RWVS FROM %1 WHERE %2 = %3")
                     .arg(LecturaEncabezadoMercancia::Tabla(entrada), LecturaEncabezadoMercancia::Clave(entrada))
                     .arg(id))
        .toInt();
  }
  // Both arguments are pasted into the statement as they are: each must be empty or start with a
  // comma, and they must name as many columns as values. The highest id is the new row's because
  // nothing else inserts purchases in between.
  qint32 compra(const QString& columnas, const QString& valores) {
    sql(QStringLiteral("INSERT INTO Compras (idProveedor, Documento, NumeroControl, NumeroPedido%1) VALUES ('P01', "
                       "'VIEJO', 'VIEJO', 'VIEJO'%2)")
            .arg(columnas, valores));
    return valor(QStringLiteral("SELECT MAX(idCompra) FROM Compras")).toInt();
  }
  // A NULL number reads as empty text here, and a purchase that does not exist gives an empty
  // string without slashes.
  QString numerosCompra(qint32 id) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Documento, NumeroControl, NumeroPedido FROM Compras WHERE idCompra = %1")
                           .arg(id)));
    if (!q.next()) return {};
    return q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() + QLatin1Char('/') + q.value(2).toString();
  }
  // Goes through the production reader. NULL and empty text look the same in the result, so a test
  // that cares about the difference must query the column.
  QString numerosDocumento(bool entrada, qint32 id) {
    EncabezadoMercanciaLeido e;
    QString error;
    EXPECT_TRUE(LecturaEncabezadoMercancia::Leer(db_, entrada, id, e, error)) << error.toStdString();
    return e.Documento + QLatin1Char('/') + e.NumeroControl + QLatin1Char('/') + e.NumeroPedido;
  }
};

TEST_P(CorreccionNumerosPrueba, LosNumerosSeGuardanEnElDocumentoYEnSuCompra) {
  struct Caso {
    const char* caso;
    bool entrada;
    const char* enlace;  // how the purchase points to the document
  };
  const Caso casos[] = {
      {"entry through the link table", true, "link"},
      {"entry through the purchase's idEntrada", true, "idEntrada"},
      {"exit through the link table", false, "link"},
      {"exit through the purchase's idSalida", false, "idSalida"},
  };
  // The four cases share one database, so documents and purchases of earlier rounds are still
  // there. Each round makes its own document and must touch only the purchase linked to it.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    const qint32 id = guardar(c.entrada, {linea("A", "1", c.entrada)});
    ASSERT_GT(id, 0);
    const QString enlace = QString::fromLatin1(c.enlace);
    // With the link table the purchase itself carries no reference. Otherwise the document's id
    // goes into the purchase's own idEntrada or idSalida column.
    const qint32 vinculada = enlace == QStringLiteral("link")
                                 ? compra({}, {})
                                 : compra(QStringLiteral(", ") + enlace, QStringLiteral(", %1").arg(id));
    if (enlace == QStringLiteral("link"))
      sql(QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES (%1, %2, %3)")
              .arg(vinculada)
              .arg(id)
              .arg(c.entrada ? 0 : 1));
    // Same supplier and same old numbers as the linked purchase, but no link. It would change too
    // if the correction looked purchases up by number instead of by link.
    const qint32 ajena = compra({}, {});
    EncabezadoMercanciaLeido e;
    QString error;
    ASSERT_TRUE(LecturaEncabezadoMercancia::Leer(db_, c.entrada, id, e, error));
    EXPECT_EQ(e.PanelCompra(), QString::number(vinculada));
    CorreccionNumerosMercancia corr(db_, permisos());
    // The inputs mix spaces, a tab and lower case. The last one, " 0042x ", must become 0042X with
    // its leading zeros, since these numbers are text.
    ASSERT_TRUE(corr.Corregir(c.entrada, id, rwvs(c.entrada, id),
                              {QStringLiteral("  f-200 "), QStringLiteral("\tc-9"), QStringLiteral(" 0042x ")}, error))
        << error.toStdString();
    EXPECT_EQ(corr.ComprasCorregidas(), 1);
    EXPECT_EQ(numerosDocumento(c.entrada, id), QStringLiteral("F-200/C-9/0042X"));
    EXPECT_EQ(numerosCompra(vinculada), QStringLiteral("F-200/C-9/0042X"));
    EXPECT_EQ(numerosCompra(ajena), QStringLiteral("VIEJO/VIEJO/VIEJO"));
  }
}

TEST_P(CorreccionNumerosPrueba, SinCompraVinculadaSoloCambiaElDocumento) {
  const qint32 id = guardar(true, {linea("A", "1", true)});
  EncabezadoMercanciaLeido e;
  QString error;
  ASSERT_TRUE(LecturaEncabezadoMercancia::Leer(db_, true, id, e, error));
  EXPECT_EQ(e.PanelCompra(), QString());
  CorreccionNumerosMercancia corr(db_, permisos());
  // The version comes from the reading made above, as it would for a window that has just loaded
  // the document. The control number is left empty on purpose.
  ASSERT_TRUE(corr.Corregir(true, id, e.RWVS, {QStringLiteral("a"), QString(), QStringLiteral("b")}, error));
  EXPECT_EQ(corr.ComprasCorregidas(), 0);
  EXPECT_EQ(numerosDocumento(true, id), QStringLiteral("A//B"));
  // An emptied number is stored as NULL. The slash-joined text above cannot show that, as "A//B"
  // would also come from an empty string.
  EXPECT_TRUE(valor(QStringLiteral("SELECT NumeroControl FROM IngresoMercancia WHERE idIngreso = %1").arg(id)).isNull());
}

TEST_P(CorreccionNumerosPrueba, UnaCorreccionRechazadaNoCambiaNada) {
  const qint32 id = guardar(true, {linea("A", "1", true)});
  const qint32 vinculada = compra(QStringLiteral(", idEntrada"), QStringLiteral(", %1").arg(id));
  struct Caso {
    const char* caso;
    // Run before the snapshot, so what it changes itself, such as the annulment, does not count as
    // a change made by the correction.
    std::function<void()> antes;
    std::function<qint32()> version;
    CorreccionNumerosMercancia::Numeros numeros;
    const char* mensaje;
  };
  // Evaluated when each case runs, not when the table is built. The annulled case therefore
  // presents the current version and is refused for the annulment, not as a stale reading.
  const auto actual = [&] { return rwvs(true, id); };
  // The cases share one document, and annulling it is never undone, so that case has to stay last.
  // The length case uses 31 characters against a limit of 30.
  const Caso casos[] = {
      {"no right", [&] { permisos_.clear(); }, actual, {QStringLiteral("X"), QString(), QString()},
       "No tiene permiso para modificar los números de este documento."},
      {"a stale reading", [] {}, [&] { return rwvs(true, id) - 1; }, {QStringLiteral("X"), QString(), QString()},
       "Conflicto de concurrencia: el documento fue modificado desde otra estación."},
      {"too long for the purchase", [] {}, actual, {QString(31, QLatin1Char('9')), QString(), QString()},
       "El número del campo Documento no puede pasar de 30 caracteres."},
      {"annulled",
       [&] { sql(QStringLiteral("UPDATE IngresoMercancia SET Anulado = 1 WHERE idIngreso = %1").arg(id)); }, actual,
       {QStringLiteral("X"), QString(), QString()}, "El documento está anulado: sus números no se modifican."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // Restored on every round because the first case empties it. With this permission the other
    // cases get past the permission check and reach their own refusal.
    permisos_ = {PermisosMercancia::kAnularEntrada};
    c.antes();
    const QString antes = foto();
    // Built after the case's preparation, so permisos() already reflects the emptied set in the
    // first case.
    CorreccionNumerosMercancia corr(db_, permisos());
    QString error;
    EXPECT_FALSE(corr.Corregir(true, id, c.version(), c.numeros, error));
    EXPECT_EQ(error, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(foto(), antes);
  }
  EXPECT_EQ(numerosCompra(vinculada), QStringLiteral("VIEJO/VIEJO/VIEJO"));
}

// The purchase changes between the reading and the update: the document's
// row, already updated in the transaction, goes back with it.
TEST_P(CorreccionNumerosPrueba, SiLaCompraNoSePuedeCorregirElDocumentoTampocoCambia) {
  const qint32 id = guardar(true, {linea("A", "1", true)});
  const qint32 vinculada = compra(QStringLiteral(", idEntrada"), QStringLiteral(", %1").arg(id));
  // Only updates fire the trigger, so the purchase inserted above is unaffected. In both engines
  // the raised error undoes just the failing statement, so the document's earlier update is
  // reverted only if the correction rolls its transaction back.
  sql(QStringLiteral("CREATE TRIGGER TRG_CompraMovida BEFORE UPDATE ON Compras FOR EACH ROW %1")
          .arg(motor() == MotorPrueba::SQLite ? QStringLiteral("BEGIN SELECT RAISE(ABORT, 'compra bloqueada'); END")
                                              : QStringLiteral("SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'compra "
                                                               "bloqueada'")));
  const QString antes = foto();
  CorreccionNumerosMercancia corr(db_, permisos());
  QString error;
  EXPECT_FALSE(corr.Corregir(true, id, rwvs(true, id), {QStringLiteral("NUEVO"), QString(), QString()}, error));
  // Only the presence of a message is checked here, not its wording.
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(foto(), antes);
  EXPECT_EQ(numerosCompra(vinculada), QStringLiteral("VIEJO/VIEJO/VIEJO"));
}

// The purchase link the posting wrote when the entry was saved for it.
TEST_P(CorreccionNumerosPrueba, LaCompraEnlazadaAlGuardarRecibeLaCorreccion) {
  // Inserted directly because the compra helper always writes VIEJO, while this purchase starts
  // with numbers of its own. Inside this test the local variable hides that helper.
  const qint32 compra = [&] {
    sql(QStringLiteral("INSERT INTO Compras (idProveedor, Documento, NumeroControl, NumeroPedido) VALUES ('P01', "
                       "'F-100', '00-1', '77')"));
    return valor(QStringLiteral("SELECT MAX(idCompra) FROM Compras")).toInt();
  }();
  clsRenglonESInventario lineas;
  agregar(lineas, linea("A", "1", true));
  // The save receives a pointer to this object, so it must be declared before the save and live at
  // least as long.
  PosteoEntradaSalida posteo(entornoPosteo());
  GuardadoMercancia g(db_, entornoGuardado(&posteo));
  DocumentoMercanciaEnVentana v = ventana(true);
  // Names the purchase the entry comes from. No link is inserted by hand in this test: the
  // correction can find the purchase only through what the save and its posting wrote.
  v.idCompraOrigen = compra;
  const ResultadoGuardadoMercancia r = g.Guardar(v, lineas, false, false, OrigenGuardadoMercancia::Ventana);
  ASSERT_TRUE(r.ok()) << r.mensaje.toStdString();
  CorreccionNumerosMercancia corr(db_, permisos());
  QString error;
  ASSERT_TRUE(corr.Corregir(true, r.id, rwvs(true, r.id), {QStringLiteral("f-101"), QStringLiteral("00-2"),
                                                             QStringLiteral("78")},
                            error))
      << error.toStdString();
  // Purchase and document are both checked, since they are separate rows that must end up with the
  // same three numbers.
  EXPECT_EQ(numerosCompra(compra), QStringLiteral("F-101/00-2/78"));
  EXPECT_EQ(numerosDocumento(true, r.id), QStringLiteral("F-101/00-2/78"));
}

VELMORA_EN_CADA_MOTOR(CorreccionNumerosPrueba);

}  // namespace
