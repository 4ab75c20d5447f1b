// Starting a new goods document on each engine: from the supplier box, for
// a supplier and order number given by a batch or a download, and from a
// purchase; and what the exit button and the hub's exit dialog do.
#include <gtest/gtest.h>

#include "PruebaGuardado.h"
#include "mercancia/InicioDocumentoMercancia.h"
#include "mercancia/SalidaVentanaMercancia.h"

namespace {

// The document starters take the current moment as an argument, so this fixture gives them a fixed
// one. Results can then be compared to the minute instead of within a tolerance.
class InicioDocumentoPrueba : public PruebaGuardado {
 protected:
  const QDateTime ahora{QDate(2026, 3, 14), QTime(10, 30)};
};

// Runs what a user may type in the supplier box through ParaProveedor. The row " p01 " shows that
// outer spaces and letter case do not matter: the document gets the stored code P01.
TEST_P(InicioDocumentoPrueba, ElProveedorTecleadoAbreUnDocumentoNuevo) {
  struct Caso {
    const char* tecleado;
    bool ok;
    const char* codigo;
    const char* nombre;
    const char* error;
  };
  // The last row's quotes are plain text to look up, not part of a statement. Its message repeats
  // only the first 12 of the 14 characters typed, so it ends at the equals sign.
  const Caso casos[] = {
      {" p01 ", true, "P01", "Distribuidora Ñandú", ""},
      {"DEF", true, "DEF", "PROVEEDOR PREDETERMINADO", ""},
      {"NADIE", false, "", "", "El proveedor NADIE no existe."},
      {"", false, "", "", "Debe indicar el proveedor."},
      {"P01' OR '1'='1", false, "", "", "El proveedor P01' OR '1'= no existe."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    InicioDocumentoMercancia::Nuevo n;
    // A marker value that no row expects on success. It lets the refused rows prove that n was
    // left as the caller had it.
    n.idProveedor = QStringLiteral("ANTES");
    QString error;
    EXPECT_EQ(InicioDocumentoMercancia::ParaProveedor(db_, QString::fromUtf8(c.tecleado), ahora, n, error), c.ok);
    EXPECT_EQ(error, QString::fromUtf8(c.error));
    if (c.ok) {
      EXPECT_EQ(n.idProveedor, QString::fromUtf8(c.codigo));
      EXPECT_EQ(n.NombreProveedor, QString::fromUtf8(c.nombre));
      EXPECT_EQ(n.FechaDoc, ahora);
      // This test sets no credit days for either supplier, so the due date is the document's own
      // date and time.
      EXPECT_EQ(n.Vence, ahora);
      EXPECT_TRUE(n.Documento.isEmpty());
      EXPECT_FALSE(n.PedidoFijo);
    } else {
      // A refused supplier must not half fill the document: the caller may go on using what it
      // held before.
      EXPECT_EQ(n.idProveedor, QStringLiteral("ANTES"));
    }
  }
}

// A supplier's credit days set when the document falls due, as they set a
// purchase's; none (or a negative figure an older card kept) leave the day.
TEST_P(InicioDocumentoPrueba, ElDocumentoVenceConLosDiasDeCreditoDelProveedor) {
  const struct {
    const char* dias;
    qint32 esperados;
  } casos[] = {{"30", 30}, {"0", 0}, {"-5", 0}};
  // With 30 days the document of 14 March 2026 falls due on 13 April at the same 10:30. With -5 it
  // stays on 14 March, because a negative term counts as 0 and never puts the due date before the
  // document's.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dias);
    // Each pass overwrites the term on the same card, so the starters must read it again on each
    // call; a value kept from the first pass would fail the second.
    sql(QStringLiteral("UPDATE Proveedores SET DiasCredito = %1 WHERE idProveedor = 'P01'").arg(QLatin1String(c.dias)));
    InicioDocumentoMercancia::Nuevo n;
    QString error;
    ASSERT_TRUE(InicioDocumentoMercancia::ParaProveedor(db_, QStringLiteral("p01"), ahora, n, error));
    EXPECT_EQ(n.FechaDoc, ahora);
    EXPECT_EQ(n.Vence, ahora.addDays(c.esperados));
    InicioDocumentoMercancia::Nuevo p;
    // A start with an order number must reach the same due date as a start from the supplier box.
    ASSERT_TRUE(InicioDocumentoMercancia::ParaPedido(db_, QStringLiteral("P01"), QStringLiteral("9"), ahora, p, error));
    EXPECT_EQ(p.Vence, ahora.addDays(c.esperados));
  }
}

TEST_P(InicioDocumentoPrueba, UnPedidoDeOtraParteFijaSuNumeroSoloConProveedorValido) {
  InicioDocumentoMercancia::Nuevo n;
  QString error;
  // The order number is trimmed too: " 15 " is kept as "15".
  ASSERT_TRUE(InicioDocumentoMercancia::ParaPedido(db_, QStringLiteral("DEF"), QStringLiteral(" 15 "), ahora, n, error));
  EXPECT_EQ(n.NumeroPedido, QStringLiteral("15"));
  EXPECT_TRUE(n.PedidoFijo);
  EXPECT_TRUE(n.ConservarRenglones);
  InicioDocumentoMercancia::Nuevo otro;
  // Uses a fresh object because n already has PedidoFijo set. The supplier is what fails here, and
  // order 16 must not stay behind as a fixed number without one.
  EXPECT_FALSE(InicioDocumentoMercancia::ParaPedido(db_, QStringLiteral("NADIE"), QStringLiteral("16"), ahora, otro,
                                                    error));
  EXPECT_FALSE(otro.PedidoFijo);
  EXPECT_TRUE(otro.NumeroPedido.isEmpty());
}

TEST_P(InicioDocumentoPrueba, UnaCompraLlenaElEncabezado) {
  sql(QStringLiteral("INSERT INTO Compras (idProveedor, Documento, NumeroControl, NumeroPedido, FechaFactura, "
                     "Vencimiento) VALUES ('P01', 'FC-1', 'CT-1', 'PD-1', '2026-03-01 00:00:00', "
                     "'2026-03-31 00:00:00')"));
  // The engine assigns the id, so it is read back as the highest one, which is the row just
  // inserted.
  const qint32 id = valor(QStringLiteral("SELECT MAX(idCompra) FROM Compras")).toInt();
  InicioDocumentoMercancia::Nuevo n;
  QString error;
  ASSERT_TRUE(InicioDocumentoMercancia::DesdeCompra(db_, id, ahora, n, error)) << error.toStdString();
  EXPECT_EQ(n.idProveedor, QStringLiteral("P01"));
  EXPECT_EQ(n.Documento, QStringLiteral("FC-1"));
  EXPECT_EQ(n.NumeroControl, QStringLiteral("CT-1"));
  EXPECT_EQ(n.NumeroPedido, QStringLiteral("PD-1"));
  EXPECT_EQ(n.FechaDoc.date(), QDate(2026, 3, 1));
  // The due date is the purchase's own 31 March, not one worked out from ahora and the supplier's
  // credit days.
  EXPECT_EQ(n.Vence.date(), QDate(2026, 3, 31));
  EXPECT_EQ(n.idCompraOrigen, id);
  // No purchase has this id, since id is the highest. The failed call must leave n tied to the
  // purchase it was loaded from.
  EXPECT_FALSE(InicioDocumentoMercancia::DesdeCompra(db_, id + 100, ahora, n, error));
  EXPECT_EQ(n.idCompraOrigen, id);
}

// Needs no database: the decisions are plain functions of the state passed in, so this is a TEST
// and not a TEST_P.
TEST(SalidaVentanaMercancia, ElBotonDeSalirSegunElEstado) {
  using S = SalidaVentanaMercancia;
  using A = S::Accion;
  struct Caso {
    const char* caso;
    S::Estado e;
    A accion;
  };
  // The six flags are filled by position, so reordering the bool members of Estado would still
  // compile and change what the rows mean. Rows that differ in one flag show the precedence: while
  // composing, a line in the strip or being edited is abandoned first, and only without one does
  // escape ask about the whole document.
  const Caso casos[] = {
      {"clicked", {true, true, true, true, false, false}, A::ConfirmarCerrar},
      {"escape, nothing shown", {true, false, false, false, false, false}, A::Cerrar},
      {"escape, stored document", {true, false, true, false, false, false}, A::DejarDocumento},
      {"escape, a line in the strip", {true, false, true, true, true, false}, A::AbandonarRenglon},
      {"escape, a line being edited", {true, false, true, true, false, true}, A::AbandonarRenglon},
      {"escape, composing", {true, false, true, true, false, false}, A::PreguntarAbandonar},
      {"hub, clicked", {false, true, true, true, false, false}, A::Cerrar},
      {"hub, escape, nothing shown", {false, false, false, false, false, false}, A::Cerrar},
      {"hub, escape, composing", {false, false, true, true, false, false}, A::DialogoHub},
      {"hub, escape, stored document", {false, false, true, false, false, false}, A::LimpiarSinPreguntar},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(S::Decidir(c.e), c.accion);
  }
  using H = S::AccionHub;
  // The second argument decides whether choice 0 validates or just beeps, and the third whether
  // choice 1 hides or clears. Choice 3 closes even with both false, and -1 does nothing.
  EXPECT_EQ(S::Elegida(0, true, false), H::Validar);
  EXPECT_EQ(S::Elegida(0, false, false), H::Pitido);
  EXPECT_EQ(S::Elegida(1, true, true), H::Ocultar);
  EXPECT_EQ(S::Elegida(1, true, false), H::Limpiar);
  EXPECT_EQ(S::Elegida(2, true, false), H::EnEspera);
  EXPECT_EQ(S::Elegida(3, false, false), H::Cerrar);
  EXPECT_EQ(S::Elegida(-1, true, false), H::Nada);
  EXPECT_EQ(S::AlDejar(true), S::Dejar::Cerrar);
  EXPECT_EQ(S::AlDejar(false), S::Dejar::NuevoDocumento);
}

VELMORA_EN_CADA_MOTOR(InicioDocumentoPrueba);

}  // namespace
