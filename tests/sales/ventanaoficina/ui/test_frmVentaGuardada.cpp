// What the office sales window writes to a stored sale it shows (offscreen,
// each engine): the unit cost of a line and the display mode, each over
// the row stamp the window read; the window changes only after the write.
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QTableView>
#include <QToolButton>

#include "SeguridadOficinaPrueba.h"
#include "PruebaVentaOficina.h"
#include "ServicioPrestado.h"

namespace {

// A stored sale with one line is inserted by SQL, opened in the window and acted on through the
// window's click handlers; the cost and mode tests then read the result both from the table and
// from the sale in memory. Opening reads the row stamp, so a change made straight in the table
// afterwards plays the other station and turns the window's next write into a conflict. The rights
// come from a test service lent for the length of each test.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class frmVentaGuardada : public PruebaVentaOficina {
 protected:
  // Lent by address, so it has to live until TearDown takes the loan back.
  SeguridadOficinaPrueba seguridad;
  int venta = 0;

  void SetUp() override {
    PruebaVentaOficina::SetUp();
    // A skip or a fatal failure in the base SetUp does not leave this one; without the check the
    // inserts would run on a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad);
    seguridad.concedidos = {551, 552};
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Items (idItem) VALUES ('P1')")));
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral(
        "INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, VentaRealizada, CostoActual) VALUES "
        "('DEF', 'DEF', 'DEF', 'DEF', 1, 10)")));
    clsRecordset rs;
    ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT MAX(idVenta) AS n FROM Ventas")));
    venta = rs.Valor(QStringLiteral("n")).toInt();
    rs.Close();
    // The amounts agree: 2 units at cost 5 make 10, the sale's CostoActual, and 2 at price 8 make
    // 16.
    ASSERT_TRUE(db_.EjecutarSQL(
        QStringLiteral(
            "INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, CostoUnitario, CostoTotalNeto, "
            "PrecioUnitario, PrecioTotalNeto) VALUES (2, 'P1', %1, 2, 5, 10, 8, 16)")
            .arg(venta)));
  }
  void TearDown() override {
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaVentaOficina::TearDown();
  }
  frmVenta& conGuardada() {
    frmVenta& f = ventana();
    // Opening comes first: the calls below paint what it loaded, and later writes are held against
    // the stamp it read.
    EXPECT_TRUE(f.Venta().Abrir(venta, false));
    f.Agregar(false);
    f.RepintarRenglones(0, true);
    f.RepintarLineaVenta(f.LineaVacia, false, true);
    return f;
  }
  void otraEstacionCambia() {
    // No check reads Notas, so this disturbs the stamp without touching a value the tests compare.
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("UPDATE Ventas SET Notas = 'otra' WHERE idVenta = %1").arg(venta)));
  }
  Monto costoGuardado() {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(
        rs, QStringLiteral("SELECT CostoUnitario FROM MovimientoInventario_A WHERE idVenta = %1").arg(venta)));
    // An unreadable cost becomes the lowest amount, which no case expects, instead of passing for
    // a real one.
    return Monto::desdeVariant(rs.Valor(QStringLiteral("CostoUnitario"))).value_or(Monto::minimo());
  }
  qint32 modoGuardado() {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT ModoMostrarDivisa FROM Ventas WHERE idVenta = %1").arg(venta)));
    return rs.Valor(QStringLiteral("ModoMostrarDivisa")).toInt();
  }
};

TEST_P(frmVentaGuardada, TheCostOfAStoredLineOverTheStampRead) {
  struct Caso {
    const char* nombre;
    bool cambiadaAntes;  // another station changed the sale after it was read
    std::set<qint32> derechos;
    const char* enMemoria;
    const char* guardado;
    const char* mensaje;
  };
  // Raising 5 to 7 needs right 551: 552 alone leaves 5 in both places without a message, while 551
  // over an old stamp also leaves 5 but says so.
  const Caso casos[] = {
      {"con derecho", false, {551}, "7", "7", "Costo actual ajustado con éxito"},
      {"sin derecho a subir", false, {552}, "5", "5", nullptr},
      {"sello viejo", true, {551}, "5", "5", "Conflicto de concurrencia"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The cases share one stored sale and the first leaves 7 in it, so the cost goes back to 5
    // before the window reads the line.
    ASSERT_TRUE(db_.EjecutarSQL(
        QStringLiteral("UPDATE MovimientoInventario_A SET CostoUnitario = 5 WHERE idVenta = %1").arg(venta)));
    seguridad.concedidos = c.derechos;
    frmVenta& f = conGuardada();
    if (c.cambiadaAntes) otraEstacionCambia();
    f.rpVenta_->selectRow(0);
    ASSERT_EQ(f.RenglonSeleccionado(false), 1);
    f.PedirCostoRenglon = [](Monto& costo) {
      costo = Monto(7);
      return true;
    };
    mensajes.limpiar();
    f.mnuEditarEstablecerCosto_Click();
    EXPECT_EQ(costoGuardado(), M(c.guardado));
    EXPECT_EQ(f.Venta().Renglones().Linea(1).CostoUnitario, M(c.enMemoria));
    if (c.mensaje) {
      ASSERT_FALSE(mensajes.preguntas().empty());
      EXPECT_TRUE(mensajes.ultima().texto.contains(QString::fromUtf8(c.mensaje)) ||
                  mensajes.ultima().titulo.contains(QString::fromUtf8(c.mensaje)))
          << mensajes.ultima().texto.toStdString();
    } else {
      EXPECT_TRUE(mensajes.preguntas().empty());
    }
  }
}

TEST_P(frmVentaGuardada, TheDisplayModeOfAStoredSale) {
  // A sale quoted in a foreign currency.
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("UPDATE Ventas SET CotizarEn = 1, MonedaExtranjeraUtilizada = 'USD' "
                                             "WHERE idVenta = %1")
                                  .arg(venta)));
  // Opened after the update above, so the stamp read is current. From here the stored mode goes 0
  // without the view, 1 with it, still 1 on the conflict, and 0 once the sale is read again.
  frmVenta& f = conGuardada();
  // Without the currency view the button does nothing.
  f.bVistaMoneda_Click();
  EXPECT_EQ(modoGuardado(), 0);
  f.MostrarDivisa = true;
  f.bVistaMoneda_Click();
  EXPECT_EQ(modoGuardado(), 1);
  EXPECT_EQ(f.Venta().Encabezado().ModoMostrarDivisa, 1);
  // Another station changed the sale: nothing is written and the window
  // keeps the mode it shows.
  otraEstacionCambia();
  mensajes.limpiar();
  f.bVistaMoneda_Click();
  EXPECT_EQ(modoGuardado(), 1);
  EXPECT_EQ(f.Venta().Encabezado().ModoMostrarDivisa, 1);
  ASSERT_FALSE(mensajes.preguntas().empty());
  // Read again, the switch goes through and back.
  ASSERT_TRUE(f.Venta().ReAbrirOK());
  mensajes.limpiar();
  f.bVistaMoneda_Click();
  EXPECT_EQ(modoGuardado(), 0);
  EXPECT_EQ(f.Venta().Encabezado().ModoMostrarDivisa, 0);
}

// A currency chosen while viewing a stored sale changes nothing.
TEST_P(frmVentaGuardada, ACurrencyChosenWhileViewingChangesNothing) {
  frmVenta& f = conGuardada();
  f.MostrarDivisa = true;
  // A copy taken before the click; a reference into the line would be compared with itself.
  const Monto precio = f.Venta().Renglones().Linea(1).PrecioUnitario;
  f.cmbDivisa_Click();
  EXPECT_EQ(f.Venta().Renglones().Linea(1).PrecioUnitario, precio);
  EXPECT_EQ(f.Venta().Encabezado().ModoMostrarDivisa, 0);
}

VELMORA_EN_CADA_MOTOR(frmVentaGuardada);

}  // namespace
