// Issuing the invoice of a stored touch sale (offscreen, each engine):
// without the right to invoice, the walk-in customer gets no invoice on
// any route; a real customer chosen at issue is written once, on the
// sale's stamp; a failed fiscal print names the stored sale.
#include <gtest/gtest.h>

#include <QPushButton>

#include "MensajesGuionados.h"
#include "PruebaPos03.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "modelo/ui/ModeloLineasPos.h"
#include "touch/DevolucionPos03.h"
#include "touch/EmisionPos03.h"
#include "lineas/clsRenglonFactura.h"
#include "venta/clsRegistroVenta.h"

class frmPos03Emision : public PruebaPos03 {
 protected:
  // The window holding a stored, completed sale of the walk-in customer.
  frmPos03& conVentaGuardada(const char* cliente = "DEF") {
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, VentaRealizada, PuntoDeVenta, GranTotal) VALUES ('%1', 1, 1, "
                       "25)")
            .arg(QLatin1String(cliente)));
    idVenta_ = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    frmPos03& f = ventana();
    EncabezadoVenta e = f.Venta().Encabezado();
    e.idVenta = idVenta_;
    e.idCliente = QString::fromLatin1(cliente);
    e.GranTotal = Monto(25);
    e.VentaRealizada = true;
    f.Venta().Encabezado(e);
    f.CodigoDelCliente(QString::fromLatin1(cliente));
    f.Agregar(false);
    f.ReintentarCliente = [this] {
      ++reintentos_;
      return false;
    };
    return f;
  }
  int eventos(const char* nombre) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM Eventos WHERE NombreCorto = '%1'").arg(QLatin1String(nombre)))
        .toInt();
  }
  int idVenta_ = 0;
  int reintentos_ = 0;
};

TEST_P(frmPos03Emision, WithoutTheRightTheWalkInCustomerIsRefusedOnEveryRoute) {
  struct Caso {
    const char* nombre;
    bool fiscal, idex, respuesta;
  };
  const Caso casos[] = {{"report", false, false, false},
                        {"fiscal printer", true, false, false},
                        {"fiscal printer, asked, OK", true, true, true},
                        {"fiscal printer, asked, Cancel (report)", true, true, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.idex) {
      ASSERT_TRUE(db_.Set_Variable(QStringLiteral("IDEX"), 1, {}, 0));
    }
    rutas_->fiscal = c.fiscal;
    rutas_->fiscales.clear();
    rutas_->reportes.clear();
    reintentos_ = 0;
    mensajes_.limpiar();
    frmPos03& f = conVentaGuardada();
    f.PreguntarImprimirFactura = [&c] { return c.respuesta; };
    EXPECT_FALSE(f.EmitirFactura(false));
    // The customer was asked for, and the retry offered, before refusing.
    EXPECT_FALSE(fichas.empty());
    EXPECT_EQ(reintentos_, 1);
    EXPECT_TRUE(rutas_->fiscales.empty());
    EXPECT_TRUE(rutas_->reportes.empty());
    EXPECT_EQ(mensajes_.ultima().texto, TablaCadenas::zelVuzazir().texto(EmisionPos03::kCadenaClienteDEF));
    sql(QStringLiteral("DELETE FROM Valores WHERE idVariable = 'IDEX'"));
  }
}

TEST_P(frmPos03Emision, TheRouteFollowsThePrinterAndTheQuestion) {
  seguridad_->concedidos.insert(174);
  struct Caso {
    const char* nombre;
    bool fiscal, idex, respuesta, aFiscal;
  };
  const Caso casos[] = {{"no fiscal printer", false, false, true, false},
                        {"no fiscal printer, asked", false, true, true, false},
                        {"fiscal printer", true, false, false, true},
                        {"fiscal printer, asked, OK", true, true, true, true},
                        {"fiscal printer, asked, Cancel", true, true, false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.idex) {
      ASSERT_TRUE(db_.Set_Variable(QStringLiteral("IDEX"), 1, {}, 0));
    }
    rutas_->fiscal = c.fiscal;
    rutas_->fiscales.clear();
    rutas_->reportes.clear();
    frmPos03& f = conVentaGuardada();
    f.PreguntarImprimirFactura = [&c] { return c.respuesta; };
    EXPECT_TRUE(f.EmitirFactura(false));
    EXPECT_EQ(rutas_->fiscales.size(), c.aFiscal ? 1u : 0u);
    EXPECT_EQ(rutas_->reportes.size(), c.aFiscal ? 0u : 1u);
    sql(QStringLiteral("DELETE FROM Valores WHERE idVariable = 'IDEX'"));
  }
}

TEST_P(frmPos03Emision, NothingIsIssuedForAnUnstoredSaleACommaWithIdex2OrATotalOfZero) {
  seguridad_->concedidos.insert(174);
  {
    frmPos03& f = conVentaGuardada();
    f.Agregar(true);
    EXPECT_FALSE(f.EmitirFactura(false));
  }
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("IDEX2"), 1, {}, 0));
  {
    frmPos03& f = conVentaGuardada();
    EXPECT_FALSE(f.EmitirFactura(true));
    EXPECT_TRUE(f.EmitirFactura(false));
  }
  {
    frmPos03& f = conVentaGuardada();
    EncabezadoVenta e = f.Venta().Encabezado();
    e.GranTotal = Monto();
    f.Venta().Encabezado(e);
    EXPECT_FALSE(f.EmitirFactura(false));
    EXPECT_EQ(mensajes_.ultima().texto,
              "El monto de la venta es igual a cero (0), no se emitirá factura de venta.");
  }
  EXPECT_EQ(rutas_->reportes.size(), 1u);
}

TEST_P(frmPos03Emision, ACustomerChosenAtIssueIsWrittenOnceWithItsEvent) {
  frmPos03& f = conVentaGuardada();
  respuestasFicha = {QStringLiteral("C1")};
  EXPECT_TRUE(f.EmitirFactura(false));
  EXPECT_EQ(valor(QStringLiteral("SELECT idCliente FROM Ventas WHERE idVenta = %1").arg(idVenta_)).toString(), "C1");
  EXPECT_EQ(eventos("CCLV"), 1);
  EXPECT_EQ(rutas_->reportes.size(), 1u);
  // The same customer again writes nothing.
  respuestasFicha = {QStringLiteral("C1")};
  EXPECT_TRUE(f.ElegirClienteAlEmitir());
  EXPECT_EQ(eventos("CCLV"), 1);
}

TEST_P(frmPos03Emision, AFailedFiscalPrintNamesTheStoredSale) {
  seguridad_->concedidos.insert(174);
  rutas_->fiscal = true;
  rutas_->imprimeFiscal = false;
  frmPos03& f = conVentaGuardada();
  EXPECT_FALSE(f.EmitirFactura(false));
  ASSERT_EQ(rutas_->fiscales.size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QString::number(idVenta_)));
  EXPECT_EQ(mensajes_.ultima().texto,
            TablaCadenas::zelVuzazir().texto(EmisionPos03::kCadenaFalloFiscal).arg(idVenta_));
}

// The return starts from a paid point-of-sale sale of this company and
// branch found by the number of the paper its customer holds: its invoice,
// or the delivery note the till issued in its place (a Mexican shop without
// its CFDI). Nothing a return must not take is offered: a note, a sale of
// another point or company or branch, one held or pending (an account, a
// quote, an order), an annulled one, a return. The look-up runs on both
// engines.
TEST_P(frmPos03Emision, AReturnFindsThisPointsInvoiceOrDeliveryNoteByItsNumber) {
  struct Caso {
    const char* que;
    const char* compania = "DEF";
    const char* sede = "DEF";
    int pos = 1, nota = 0, realizada = 1, anulada = 0, borrador = 0;
    int tipo = 0, numero = 77, total = 30;
    bool hallada = false;
  };
  const Caso casos[] = {
      {.que = "an invoice", .hallada = true},
      {.que = "a delivery note", .tipo = 1, .hallada = true},
      {.que = "a note", .nota = 1},
      {.que = "not made at a point of sale", .pos = 0},
      {.que = "another company", .compania = nullptr},
      {.que = "another branch", .sede = "S2"},
      {.que = "another number", .numero = 78},
      {.que = "another number's note", .tipo = 1, .numero = 78},
      {.que = "an annulled invoice", .anulada = 1},
      {.que = "an annulled note", .anulada = 1, .tipo = 1},
      {.que = "a held account with its note", .realizada = 0, .borrador = 1, .tipo = 1},
      {.que = "a pending sale with its note", .realizada = 0, .tipo = 1},
      {.que = "a quote", .realizada = 0, .tipo = 2},
      {.que = "a completed quote", .tipo = 2},
      {.que = "an order", .tipo = 4},
      {.que = "a credit note", .tipo = 6, .total = -30},
      {.que = "a return's note", .tipo = 1, .total = -30},
  };
  sql("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('DEF', 'S2', 'DEF')");
  std::vector<int> halladas;
  for (const Caso& c : casos) {
    sql(QStringLiteral("INSERT INTO Ventas (idCompania, idSedeCompania, idCliente, VentaRealizada, PuntoDeVenta, "
                       "EsNota, Anulado, Borrador, GranTotal) VALUES (%1, '%2', 'C1', %3, %4, %5, %6, %7, %8)")
            .arg(c.compania ? QStringLiteral("'%1'").arg(QLatin1String(c.compania)) : QStringLiteral("NULL"),
                 QLatin1String(c.sede))
            .arg(c.realizada)
            .arg(c.pos)
            .arg(c.nota)
            .arg(c.anulada)
            .arg(c.borrador)
            .arg(c.total));
    const int id = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    // Each in a series of its own: the same number may exist once per series.
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Serie) VALUES (%1, %2, %3, 'S%1')")
            .arg(id)
            .arg(c.tipo)
            .arg(c.numero));
    if (c.hallada) halladas.insert(halladas.begin(), id);
  }
  frmPos03& f = ventana();
  f.PedirNumeroEntero = [](const QString&, qint32& n) {
    n = 77;
    return true;
  };
  std::vector<int> listadas;
  QStringList tipos;
  f.BuscarVenta = [&](const QString& consulta) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, consulta)) << consulta.toStdString();
    for (; !rs.Eof(); rs.MoveNext()) {
      listadas.push_back(rs.Valor(0).toInt());
      tipos << rs.Texto(QStringLiteral("Tipo"));
    }
    return listadas.empty() ? QString() : QString::number(listadas.back());
  };
  EXPECT_TRUE(f.AbrirRegistro(frmPos03::kBusquedaDevolucion, -1));
  // Newest first, each with its kind.
  EXPECT_EQ(listadas, halladas);
  EXPECT_EQ(tipos, (QStringList{QStringLiteral("Nota de Entrega"), QStringLiteral("Factura")}));
  EXPECT_EQ(f.CodigoCCVenta(), halladas.back());
  EXPECT_EQ(f.CodigoDelCliente(), "C1");
  // A completed sale is shown read-only.
  EXPECT_FALSE(f.Agregar());
  // Cancelling the number loads nothing and beeps.
  f.PedirNumeroEntero = [](const QString&, qint32&) { return false; };
  EXPECT_FALSE(f.AbrirRegistro(frmPos03::kBusquedaDevolucion, -1));
  EXPECT_EQ(f.PitidosDados(), 1);
}

// Once the stored sale's invoice is issued (to the report and its preview)
// the document asks for the next sale: the window holds an empty new sale
// of the walk-in customer, so nothing on it acts on the issued one. The
// payment buttons are off until a line is added; their touches and keys,
// and a return whose sale cannot be returned, leave the rows as they were
// and the window empty.
TEST_P(frmPos03Emision, AfterTheInvoiceIsIssuedTheWindowOffersOnlyTheNextSale) {
  seguridad_->concedidos.insert(174);
  frmPos03& f = conVentaGuardada("C1");
  ASSERT_TRUE(f.EmitirFactura(false));
  ASSERT_EQ(rutas_->tipos.size(), 1u);
  f.AccionDespuesDeValidarNuevaVenta(true);
  const auto vacia = [&f] {
    EXPECT_TRUE(f.Agregar());
    EXPECT_EQ(f.CodigoCCVenta(), 0);
    EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
    EXPECT_EQ(f.modeloVenta_->rowCount(), 0);
    EXPECT_EQ(f.CodigoDelCliente(), "DEF");
    EXPECT_FALSE(f.bVenta_[0]->isEnabled());
    EXPECT_FALSE(f.bVenta_[1]->isEnabled());
  };
  vacia();
  const auto filas = [this] {
    return valor(QStringLiteral("SELECT COUNT(*) FROM Ventas")).toString() + QLatin1Char('/') +
           valor(QStringLiteral("SELECT COUNT(*) FROM Documentos")).toString() + QLatin1Char('/') +
           valor(QStringLiteral("SELECT SUM(Anulado) FROM Ventas")).toString();
  };
  const QString antes = filas();
  QTest::mouseClick(f.bVenta_[0], Qt::LeftButton);
  QTest::mouseClick(f.bVenta_[1], Qt::LeftButton);
  for (Qt::Key k : {Qt::Key_F9, Qt::Key_F11}) {
    QTest::keyPress(&f, k);
    QTest::keyRelease(&f, k);
  }
  vacia();
  EXPECT_EQ(filas(), antes);
  EXPECT_EQ(rutas_->tipos.size(), 1u);
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // The return looks the issued sale up and shows it; one that cannot be
  // returned (annulled meanwhile) is dropped and the window is empty again.
  sql(QStringLiteral("UPDATE Ventas SET Anulado = 1 WHERE idVenta = %1").arg(idVenta_));
  f.PedirNumeroEntero = [](const QString&, qint32& n) {
    n = 1;
    return true;
  };
  f.BuscarVenta = [this](const QString&) { return QString::number(idVenta_); };
  ASSERT_TRUE(f.bDev_[1]->isEnabled() || !f.Venta().PermitirDevolucion());
  f.bDev_Click(1);
  vacia();
  EXPECT_EQ(f.PitidosDados(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Ventas")).toInt(), 1);
}

// The total the window shows at each question.
class TotalesAlPreguntar : public MensajesGuionados {
 public:
  explicit TotalesAlPreguntar(frmPos03& f) : f_(f) {}
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    totales.push_back(texto + QStringLiteral(" | ") + f_.lblTotal_->text());
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
  std::vector<QString> totales;

 private:
  frmPos03& f_;
};

// The return of a paid sale is validated with its own total on screen (the
// sale's amount turned back), not the total of the sale it comes from;
// not stored, it leaves the window empty for the next sale.
TEST_P(frmPos03Emision, AReturnIsValidatedWithItsOwnTotalOnScreen) {
  sql("INSERT INTO Ventas (idCompania, idSedeCompania, idCliente, VentaRealizada, PuntoDeVenta, SubTotal, GranTotal) "
      "VALUES ('DEF', 'DEF', 'C1', 1, 1, 25, 25)");
  const int id = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, PrecioUnitario, PrecioTotalNeto, "
                     "idDeposito) VALUES (2, 'CAFE', %1, 2, 12.5, 25, 'DEF')")
          .arg(id));
  frmPos03& f = ventana();
  f.PedirNumeroEntero = [](const QString&, qint32& n) {
    n = 1;
    return true;
  };
  f.BuscarVenta = [id](const QString&) { return QString::number(id); };
  TotalesAlPreguntar preguntas(f);
  f.bDev_Click(1);
  // The validation asks (here it stops at the register's state, which
  // this installation cannot read) with the return on screen.
  ASSERT_FALSE(preguntas.totales.empty());
  for (const QString& p : preguntas.totales)
    EXPECT_TRUE(p.section(QStringLiteral(" | "), 1).startsWith(QLatin1Char('-'))) << p.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Ventas")).toInt(), 1);
  EXPECT_TRUE(f.Agregar());
  EXPECT_EQ(f.CodigoCCVenta(), 0);
  EXPECT_FALSE(f.bVenta_[0]->isEnabled());
}

// A return started while a sale is being entered: the sale on screen is
// let go only when the user says so before the number is asked, and a
// return given up (the number or the search cancelled, the user's No)
// leaves it as it was: its lines, customer and total, and the stored rows
// of a held sale.
TEST_P(frmPos03Emision, AReturnGivenUpLeavesTheSaleBeingEnteredAsItWas) {
  sql("INSERT INTO Ventas (idCompania, idSedeCompania, idCliente, Borrador, PuntoDeVenta, SubTotal, GranTotal) "
      "VALUES ('DEF', 'DEF', 'C1', 1, 1, 12.5, 12.5)");
  const int retenida = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, PrecioUnitario, PrecioTotalNeto, "
                     "idDeposito) VALUES (2, 'TORTA', %1, 1, 12.5, 12.5, 'DEF')")
          .arg(retenida));
  struct Caso {
    const char* nombre;
    bool retenida;    // a held sale, opened again
    bool linea;       // a line entered and not stored
    bool preguntada;  // the user is asked before the number
    int respuesta;    // what the user answers
    bool numero;      // the number is given (the search then finds none)
  };
  const Caso casos[] = {
      {"new sale, number cancelled", false, true, true, vb::Yes, false},
      {"new sale, nothing found", false, true, true, vb::Yes, true},
      {"new sale, No", false, true, true, vb::No, false},
      {"held sale with a new line, number cancelled", true, true, true, vb::Yes, false},
      {"held sale as stored, number cancelled", true, false, false, vb::Yes, false},
  };
  const auto filas = [this] {
    return valor(QStringLiteral("SELECT COUNT(*) FROM Ventas")).toString() + QLatin1Char('/') +
           valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A")).toString() + QLatin1Char('/') +
           valor(QStringLiteral("SELECT SUM(Cant) FROM MovimientoInventario_A")).toString();
  };
  const QString guardadas = filas();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    MensajesGuionados mensajes;
    frmPos03& f = ventana();
    if (c.retenida) {
      ASSERT_TRUE(f.AbrirRegistro(-1, retenida));
    } else {
      f.CodigoDelCliente(QStringLiteral("C1"));
      f.BotonPresionado(boton("TORTA"));
    }
    if (c.linea) f.BotonPresionado(boton("CAFE", 2));
    const auto estado = [&f] {
      QStringList e{QString::number(f.CodigoCCVenta()), f.CodigoDelCliente(), f.lblTotal_->text(),
                    QString::number(f.Agregar())};
      const clsRenglonFactura& r = f.Venta().Renglones();
      for (qint32 i = 1; i <= r.Renglones(); ++i) e << r.Linea(i).idItem + QLatin1Char('x') + r.Linea(i).Cant.toString();
      e << QString::number(f.modeloVenta_->rowCount());
      return e;
    };
    const QStringList antes = estado();
    ASSERT_GE(f.Venta().Renglones().Renglones(), 1);
    size_t preguntasAlPedir = 0;
    int pedidos = 0;
    f.PedirNumeroEntero = [&](const QString&, qint32& n) {
      ++pedidos;
      preguntasAlPedir = mensajes.preguntas().size();
      n = 77;
      return c.numero;
    };
    int buscadas = 0;
    f.BuscarVenta = [&](const QString&) {
      ++buscadas;
      return QString();
    };
    mensajes.responder(c.respuesta);
    ASSERT_TRUE(f.bDev_[1]->isEnabled() || !f.Venta().PermitirDevolucion());
    f.bDev_Click(1);
    ASSERT_EQ(mensajes.preguntas().size(), c.preguntada ? 1u : 0u);
    if (c.preguntada) {
      EXPECT_EQ(mensajes.ultima().texto, DevolucionPos03::TextoDejarVentaEnCurso());
    }
    const bool sigue = !c.preguntada || c.respuesta == vb::Yes;
    EXPECT_EQ(pedidos, sigue ? 1 : 0);
    if (sigue) {
      // Asked first, before the number.
      EXPECT_EQ(preguntasAlPedir, c.preguntada ? 1u : 0u);
    }
    EXPECT_EQ(buscadas, sigue && c.numero ? 1 : 0);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(filas(), guardadas);
    EXPECT_TRUE(f.bVenta_[0]->isEnabled() || !f.PermisoValidar());
  }
}

// With the user's word the return takes the window: the sale being
// entered goes and the window ends empty for the next sale.
TEST_P(frmPos03Emision, AReturnTheUserAcceptsReplacesTheSaleBeingEntered) {
  sql("INSERT INTO Ventas (idCompania, idSedeCompania, idCliente, VentaRealizada, PuntoDeVenta, SubTotal, GranTotal) "
      "VALUES ('DEF', 'DEF', 'C1', 1, 1, 25, 25)");
  const int id = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, PrecioUnitario, PrecioTotalNeto, "
                     "idDeposito) VALUES (2, 'CAFE', %1, 2, 12.5, 25, 'DEF')")
          .arg(id));
  MensajesGuionados mensajes;
  frmPos03& f = ventana();
  f.BotonPresionado(boton("TORTA"));
  f.PedirNumeroEntero = [](const QString&, qint32& n) {
    n = 1;
    return true;
  };
  qint32 mostrada = -1;
  f.BuscarVenta = [&](const QString&) {
    // The sale on screen is still the one being entered while the user
    // chooses.
    mostrada = f.Venta().Renglones().Renglones();
    return QString::number(id);
  };
  mensajes.responder(vb::Yes);
  f.bDev_Click(1);
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_EQ(mensajes.preguntas().front().texto, DevolucionPos03::TextoDejarVentaEnCurso());
  EXPECT_EQ(mostrada, 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Ventas")).toInt(), 1);
  EXPECT_TRUE(f.Agregar());
  EXPECT_EQ(f.CodigoCCVenta(), 0);
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
}

// The company of the sale's country.
class CompaniaDelPais : public ServiciosCompania {
 public:
  explicit CompaniaDelPais(QString pais) : pais_(std::move(pais)) { PrestarServicio<ServiciosCompania>(this); }
  ~CompaniaDelPais() override { RegistroServicios::RetirarSiEs<ServiciosCompania>(this); }
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = QStringLiteral("DEF");
    d.idPais = pais_;
    return d;
  }

 private:
  QString pais_;
};

// In Mexico an invoice is an electronic one: a till without it prints the
// sale's delivery note and spends no invoice number; with it the sale goes
// to the electronic invoice.
TEST_P(frmPos03Emision, AMexicanTillWithoutTheElectronicInvoiceIssuesTheDeliveryNote) {
  seguridad_->concedidos.insert(174);
  struct Caso {
    const char* pais;
    bool fiscal;
    std::vector<qint32> tipos;
    size_t fiscales;
  };
  const Caso casos[] = {{"MX", false, {EmisionPos03::kNotaEntrega}, 0},
                        {"mx", false, {EmisionPos03::kNotaEntrega}, 0},
                        {"MX", true, {}, 1},
                        {"VE", false, {0}, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.pais) + (c.fiscal ? " with its printer" : ""));
    CompaniaDelPais compania{QString::fromLatin1(c.pais)};
    rutas_->fiscal = c.fiscal;
    rutas_->fiscales.clear();
    rutas_->tipos.clear();
    frmPos03& f = conVentaGuardada("C1");
    EXPECT_TRUE(f.EmitirFactura(false));
    EXPECT_EQ(rutas_->tipos, c.tipos);
    EXPECT_EQ(rutas_->fiscales.size(), c.fiscales);
    ventana_.reset();
  }
}

VELMORA_EN_CADA_MOTOR(frmPos03Emision);
