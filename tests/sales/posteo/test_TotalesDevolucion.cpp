// A sale with a document discount charged, stored, read back and returned
// in part, on each engine, through the controller and the real posting:
// the stored totals are in cents, add up and are what the cash box took;
// the sale read back shows its discount and what was charged; a return
// refunds what was paid for the lines it gives back (their share of the
// document discount included), a line given back in part stays a return,
// and the return's notes are its own.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <functional>
#include <memory>
#include <utility>

#include "../venta/FalsosVenta.h"
#include "CajeroExacto.h"
#include "MensajesGuionados.h"
#include "PruebaPosteo.h"
#include "devolucion/RestoDevolucionVenta.h"
#include "cobros/IVentanasCobro.h"
#include "pos/AgregadoLineaPos.h"
#include "pos/CamposEntradaPos.h"
#include "pos/EstadoEntradaPos.h"
#include "pos/PanelTotalesPos.h"
#include "formato/FormatoValores.h"
#include "sedes/SedesCliente.h"
#include "venta/TotalesDocumentoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

// The posting, with something another station does just before it.
class PosteoConOtraEstacion : public PosteoVenta {
 public:
  using PosteoVenta::PosteoVenta;
  std::function<void()> antes;
  ResultadoPosteoVenta GuardarVenta(const SolicitudPosteoVenta& s, IVentanaVenta* ventana) override {
    if (auto a = std::exchange(antes, nullptr)) a();
    return PosteoVenta::GuardarVenta(s, ventana);
  }
};

bool EnCentimos(const Monto& m) { return m.diezmilesimas() % 100 == 0; }

class TotalesDevolucion : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C001', 'UNO')"));
    posteo_ = posteo(db_);
    PrestarServicio<IPosteoVenta>(posteo_.get());
    PrestarServicio<ServiciosValidacionVenta>(&servicios_);
    PrestarServicio<IDialogosVenta>(&dialogos_);
    PrestarServicio<IVentanasCobro>(&cajero_);
    entorno_->conceder({176, 174, 409, 458, 610, 20059});
    venta_ = std::make_unique<clsRegistroVenta>(entorno_, clsRegistroVenta::FabricaRenglones{}, &db_);
    // Each line goes back to its own warehouse.
    venta_->SeleccionarDepositoDevolucion = [](const QDateTime&) { return QString(); };
  }
  void TearDown() override {
    venta_.reset();
    PrestarServicio<IVentanasCobro>(nullptr);
    PrestarServicio<IDialogosVenta>(nullptr);
    PrestarServicio<ServiciosValidacionVenta>(nullptr);
    PrestarServicio<IPosteoVenta>(nullptr);
    PruebaPosteo::TearDown();
  }

  static LineaVenta conPrecio(const char* item, const char* cant, const char* precio) {
    LineaVenta l = linea(item, cant);
    l.PrecioUnitario = M(precio);
    l.CalcularTotales();
    return l;
  }

  bool validar() {
    PagosVenta pagos;
    bool agregar = true, contado = true, adelantado = false, preguntar = false;
    return venta_->ValidarNuevaVenta(pagos, ventana_, agregar, false, contado, false, adelantado, preguntar, false);
  }

  // 3 A at 4,50 and 1 X at 6,75 (20,25 at 16 %), 10 % off the document,
  // charged and stored. Its key.
  qint32 ventaConDescuento() {
    EncabezadoVenta e = venta_->Encabezado();
    e.idCliente = QStringLiteral("C001");
    e.idSede = SedesCliente::Principal();
    e.idUsuario = QStringLiteral("DEF");
    venta_->Encabezado(e);
    bool condensar = false;
    venta_->Renglones().AgregarLinea(conPrecio("A", "3", "4.50"), condensar);
    venta_->Renglones().AgregarLinea(conPrecio("X", "1", "6.75"), condensar);
    // 10 % of 20,25, as the discount prompt computes it.
    venta_->DescuentoGlobal(M("20.25") * M("10") / 100);
    EXPECT_TRUE(validar());
    return venta_->Encabezado().idVenta;
  }

  Monto columna(const char* c, qint32 id) {
    return *Monto::leerInvariante(
        valor(QStringLiteral("SELECT %1 FROM Ventas WHERE idVenta = %2").arg(QLatin1String(c)).arg(id)).toString());
  }
  Monto pagado(qint32 id) {
    return *Monto::leerInvariante(
        valor(QStringLiteral("SELECT SUM(Monto) FROM PagosPrueba WHERE idVenta = %1").arg(id)).toString());
  }
  // The stored header's parts add up to its total, each in cents.
  void sumanEnCentimos(qint32 id) {
    const Monto sub = columna("SubTotal", id), des = columna("Descuentos", id), otro = columna("OtroDescuento", id),
                imp = columna("Impuestos", id), total = columna("GranTotal", id), neto = columna("Neto", id);
    for (const Monto& m : {sub, des, otro, imp, total, neto}) EXPECT_TRUE(EnCentimos(m)) << m.toString().toStdString();
    EXPECT_EQ(sub - des - otro, neto);
    EXPECT_EQ(neto + imp, total);
  }

  // The sale both stations return: 4 × 20 with 6,04 off (85,79), realised;
  // its id, 0 when it could not be validated.
  qint32 ventaDescontada() {
    EncabezadoVenta e = venta_->Encabezado();
    e.idCliente = QStringLiteral("C001");
    e.idSede = SedesCliente::Principal();
    e.idUsuario = QStringLiteral("DEF");
    venta_->Encabezado(e);
    bool condensar = false;
    venta_->Renglones().AgregarLinea(conPrecio("X", "4", "20"), condensar);
    venta_->DescuentoGlobal(M("6.04"));
    if (!validar()) return 0;
    return venta_->Encabezado().idVenta;
  }
  // Opens sale `id` on `venta` as a return of `unidades` of its first
  // line, as the return window prepares it.
  void preparar(clsRegistroVenta& venta, qint32 id, const char* unidades) {
    ASSERT_TRUE(venta.Abrir(id, false));
    bool agregar = false, pd = false;
    PagosVenta pagos;
    Monto descuento = venta.DescuentoGlobal();
    ASSERT_TRUE(venta.VentanaPrepararDevolucion(agregar, descuento, pd, pagos));
    venta.DescuentoGlobal(descuento);
    LineaVenta l = venta.Renglones().Linea(1);
    EstadoEntradaPos estado;
    estado.CantidadEditada = true;
    CamposEntradaPos::ValidarCantidad(QString::fromLatin1(unidades), true, estado, l);
    estado.EditandoLineaListada = true;
    ASSERT_TRUE(AgregadoLineaPos::Agregar(venta, l, estado, QString(), false, 0, 1).Agregada);
    venta.DescuentoGlobal(descuento);
  }

  std::shared_ptr<EntornoFalso> entorno_ = std::make_shared<EntornoFalso>();
  std::unique_ptr<PosteoVenta> posteo_;
  ServiciosValidacionFalsos servicios_;
  DialogosFalsos dialogos_;
  CajeroExacto cajero_;
  VentanaGrabadora ventana_;
  std::unique_ptr<clsRegistroVenta> venta_;
};

// An instalment of 28,6667 billed: its base 24,7127 and tax 3,9540 each end
// in a part of a cent. The tax is its class's own, rounded once (3,95, as
// 16 % of the base in cents also is), and the total the base in cents plus
// that tax. The window shows the base, tax and total the header and the tax
// rows are stored with, so its tax is the one charged.
TEST_P(TotalesDevolucion, ElImpuestoEnPantallaEsElDeLasFilas) {
  EncabezadoVenta e = venta_->Encabezado();
  e.idCliente = QStringLiteral("C001");
  e.idSede = SedesCliente::Principal();
  e.idUsuario = QStringLiteral("DEF");
  venta_->Encabezado(e);
  bool condensar = false;
  venta_->Renglones().AgregarLinea(conPrecio("X", "1", "24.7127"), condensar);
  const QString mascara = QStringLiteral("#,##0.00");
  const TextosTotalesPos pantalla = PanelTotalesPos::Textos(*venta_, mascara, QStringLiteral("ISLR"));
  ASSERT_TRUE(validar());
  const qint32 id = venta_->Encabezado().idVenta;
  ASSERT_GT(id, 0);
  const auto texto = [&](const Monto& m) { return FormatoValores::formatear(m, mascara); };
  EXPECT_EQ(pantalla.Neto, texto(M("24.71")));
  EXPECT_EQ(pantalla.Impuesto, texto(M("3.95")));
  EXPECT_EQ(pantalla.TotalGeneral, texto(M("28.66")));
  EXPECT_EQ(pantalla.Neto, texto(columna("Neto", id)));
  EXPECT_EQ(pantalla.Impuesto, texto(columna("Impuestos", id)));
  EXPECT_EQ(pantalla.TotalGeneral, texto(columna("GranTotal", id)));
  EXPECT_EQ(*Monto::leerInvariante(valor(QStringLiteral("SELECT SUM(Impuesto + RedImpuesto) FROM Ventas_Impuestos "
                                                        "WHERE idVenta = %1").arg(id))
                                       .toString()),
            M("3.95"));
  // The rounding adjustment is an amount as stored, not a floating-point
  // leftover of the engine's own subtraction.
  const QString red =
      valor(QStringLiteral("SELECT RedImpuesto FROM Ventas_Impuestos WHERE idVenta = %1").arg(id)).toString();
  EXPECT_EQ(Monto::leerInvariante(red), std::optional<Monto>(M("-0.004"))) << red.toStdString();
  EXPECT_LE(red.section(QLatin1Char('.'), 1).size(), 4) << red.toStdString();
  sumanEnCentimos(id);
  EXPECT_EQ(pagado(id), M("28.66"));
}

TEST_P(TotalesDevolucion, LaVentaGuardadaYLeidaMuestraLoCobrado) {
  const qint32 id = ventaConDescuento();
  ASSERT_GT(id, 0);
  ASSERT_EQ(cajero_.mostrados.size(), 1u);
  // The cash box took the stored total, in cents.
  const Monto cobrado = cajero_.mostrados.front();
  EXPECT_EQ(cobrado, M("21.14"));
  EXPECT_EQ(columna("GranTotal", id), cobrado);
  EXPECT_EQ(pagado(id), cobrado);
  EXPECT_EQ(columna("OtroDescuento", id), M("2.03"));
  sumanEnCentimos(id);
  // The tax rows with their rounding tell the header's tax, in cents.
  EXPECT_EQ(*Monto::leerInvariante(valor(QStringLiteral("SELECT SUM(Impuesto + RedImpuesto) FROM Ventas_Impuestos "
                                                        "WHERE idVenta = %1").arg(id))
                                       .toString()),
            columna("Impuestos", id));

  // Read back: the discount and what was charged, not the lines' full price.
  ASSERT_TRUE(venta_->Abrir(id, false));
  EXPECT_EQ(venta_->DescuentoGlobal(), M("2.03"));
  const TotalesVenta t = venta_->TotalesVentaParaRepintar();
  EXPECT_EQ(t.TextoPorcentajeDescuento, QStringLiteral("(10%) "));
  EXPECT_EQ(t.DescuentoTotal, M("2.03"));
  EXPECT_EQ(TotalesDocumentoVenta::EnCentimos(t.Total), cobrado);
  EXPECT_EQ(TotalesDocumentoVenta::EnCentimos(t.NetoAPagar), cobrado);
}

TEST_P(TotalesDevolucion, LaDevolucionReintegraLoPagadoPorLoDevuelto) {
  const struct Caso {
    const char* nombre;
    const char* unidadesA;  // of the 3 A sold, given back (X stays out)
    const char* reintegro;
  } casos[] = {
      // 13,50 of the 20,25: 1,35 of the 2,03 off, 12,15 + 16 %.
      {"la linea entera", "3", "-14.09"},
      // 4,50 of 20,25: 0,45 off, 4,05 + 16 %.
      {"una de tres unidades", "1", "-4.70"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    venta_->Limpiar();
    cajero_.mostrados.clear();
    const qint32 id = ventaConDescuento();
    ASSERT_GT(id, 0);
    const QString notasVenta =
        valor(QStringLiteral("SELECT Notas FROM Ventas WHERE idVenta = %1").arg(id)).toString();
    ASSERT_FALSE(notasVenta.isEmpty());

    // The stored sale is opened and returned in part, as the point of sale
    // does it.
    ASSERT_TRUE(venta_->Abrir(id, false));
    bool agregar = false, pd = false;
    PagosVenta pagos;
    Monto descuento = venta_->DescuentoGlobal();
    ASSERT_TRUE(venta_->VentanaPrepararDevolucion(agregar, descuento, pd, pagos));
    venta_->DescuentoGlobal(descuento);
    ASSERT_TRUE(venta_->Renglones().EliminarItem(2));
    if (QString::fromLatin1(c.unidadesA) != QStringLiteral("3")) {
      // The user types the units given back in the line's quantity.
      LineaVenta l = venta_->Renglones().Linea(1);
      EstadoEntradaPos estado;
      estado.CantidadEditada = true;
      CamposEntradaPos::ValidarCantidad(QString::fromLatin1(c.unidadesA), true, estado, l);
      estado.EditandoLineaListada = true;
      ASSERT_TRUE(AgregadoLineaPos::Agregar(*venta_, l, estado, QString(), false, 0, 1).Agregada);
      EXPECT_EQ(venta_->Renglones().Linea(1).Cant, -M(c.unidadesA));
    }
    EXPECT_TRUE(venta_->EsDevolucion());
    ASSERT_TRUE(validar());
    const qint32 dev = venta_->Encabezado().idVenta;
    ASSERT_GT(dev, id);

    ASSERT_EQ(cajero_.mostrados.size(), 2u);
    EXPECT_EQ(cajero_.mostrados.back(), M(c.reintegro));
    EXPECT_EQ(columna("GranTotal", dev), M(c.reintegro));
    EXPECT_EQ(pagado(dev), M(c.reintegro));
    sumanEnCentimos(dev);
    const QString notas = valor(QStringLiteral("SELECT Notas FROM Ventas WHERE idVenta = %1").arg(dev)).toString();
    EXPECT_NE(notas, notasVenta);
    EXPECT_FALSE(notas.contains(QStringLiteral("21.14"))) << notas.toStdString();

    // Read back, the return is still one, of the units given back.
    ASSERT_TRUE(venta_->Abrir(dev, false));
    EXPECT_TRUE(venta_->EsDevolucion());
    ASSERT_EQ(venta_->Renglones().RenglonesNoQuitados(), 1);
    EXPECT_EQ(venta_->Renglones().Linea(1).Cant, -M(c.unidadesA));
    EXPECT_EQ(TotalesDocumentoVenta::EnCentimos(venta_->TotalesVentaParaRepintar().Total), M(c.reintegro));
  }
}

// A sale its return took back whole is not prepared for another: the
// user is told at once, and the window keeps the sale as it was.
TEST_P(TotalesDevolucion, UnaVentaDevueltaEnteraNoSePreparaOtraVez) {
  const qint32 id = ventaConDescuento();
  ASSERT_GT(id, 0);
  ASSERT_TRUE(venta_->Abrir(id, false));
  bool agregar = false, pd = false;
  PagosVenta pagos;
  Monto descuento = venta_->DescuentoGlobal();
  ASSERT_TRUE(venta_->VentanaPrepararDevolucion(agregar, descuento, pd, pagos));
  venta_->DescuentoGlobal(descuento);
  ASSERT_TRUE(validar());

  MensajesGuionados mensajes;
  ASSERT_TRUE(venta_->Abrir(id, false));
  agregar = pd = false;
  descuento = venta_->DescuentoGlobal();
  EXPECT_FALSE(venta_->VentanaPrepararDevolucion(agregar, descuento, pd, pagos));
  EXPECT_FALSE(agregar);
  EXPECT_EQ(venta_->Encabezado().idVenta, id);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, RestoDevolucionVenta::MensajeAgotada(RestoDevolucionVenta(db_).Referencia(id)));
  // One return, the first.
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVentaAfectada = %1").arg(id)), 1);
}

// A sale returned in part offers, for its next return, what it has left:
// a line given back whole is not proposed, one given back in part comes
// with the units left, and the return posts as proposed.
TEST_P(TotalesDevolucion, LaDevolucionDeUnaVentaDevueltaEnParteProponeLoQueQueda) {
  const qint32 id = ventaConDescuento();
  ASSERT_GT(id, 0);
  // The first return: 1 of the 3 A and the X.
  ASSERT_TRUE(venta_->Abrir(id, false));
  bool agregar = false, pd = false;
  PagosVenta pagos;
  Monto descuento = venta_->DescuentoGlobal();
  ASSERT_TRUE(venta_->VentanaPrepararDevolucion(agregar, descuento, pd, pagos));
  venta_->DescuentoGlobal(descuento);
  {
    LineaVenta l = venta_->Renglones().Linea(1);
    EstadoEntradaPos estado;
    estado.CantidadEditada = true;
    CamposEntradaPos::ValidarCantidad(QStringLiteral("1"), true, estado, l);
    estado.EditandoLineaListada = true;
    ASSERT_TRUE(AgregadoLineaPos::Agregar(*venta_, l, estado, QString(), false, 0, 1).Agregada);
  }
  ASSERT_TRUE(validar());
  const qint32 primera = venta_->Encabezado().idVenta;
  ASSERT_GT(primera, id);

  // The full return of the rest: 2 A, no X.
  ASSERT_TRUE(venta_->Abrir(id, false));
  agregar = pd = false;
  descuento = venta_->DescuentoGlobal();
  ASSERT_TRUE(venta_->VentanaPrepararDevolucion(agregar, descuento, pd, pagos));
  venta_->DescuentoGlobal(descuento);
  ASSERT_EQ(venta_->Renglones().RenglonesNoQuitados(), 1);
  EXPECT_EQ(venta_->Renglones().Linea(1).idItem, QStringLiteral("A"));
  EXPECT_EQ(venta_->Renglones().Linea(1).Cant, M("-2"));
  EXPECT_EQ(venta_->Renglones().PiezasEnteras(), -2);
  ASSERT_TRUE(validar());
  const qint32 resto = venta_->Encabezado().idVenta;
  ASSERT_GT(resto, primera);
  // What the window showed is what was stored and refunded.
  EXPECT_TRUE(columna("GranTotal", resto).esNegativo());
  EXPECT_EQ(cajero_.mostrados.back(), columna("GranTotal", resto));
  EXPECT_EQ(pagado(resto), columna("GranTotal", resto));
  sumanEnCentimos(resto);
  EXPECT_EQ(valor(QStringLiteral("SELECT SUM(Cant) FROM MovimientoInventario_A WHERE idVenta = %1").arg(resto)).toInt(),
            -2);
  // The two returns refunded the 21,14 charged, to the cent.
  EXPECT_EQ(columna("GranTotal", primera) + columna("GranTotal", resto), Monto() - columna("GranTotal", id));
  EXPECT_EQ(columna("Impuestos", primera) + columna("Impuestos", resto), Monto() - columna("Impuestos", id));

  // Nothing is left.
  MensajesGuionados mensajes;
  ASSERT_TRUE(venta_->Abrir(id, false));
  agregar = pd = false;
  descuento = venta_->DescuentoGlobal();
  EXPECT_FALSE(venta_->VentanaPrepararDevolucion(agregar, descuento, pd, pagos));
  EXPECT_EQ(mensajes.ultima().texto, RestoDevolucionVenta::MensajeAgotada(RestoDevolucionVenta(db_).Referencia(id)));
}

// A sale returned in steps: whatever its discount and rates, its returns
// refund to the cent what it charged, amount by amount (sub-total, both
// discounts, tax, total, each tax's base and tax with its rounding, the
// money paid out), no return refunds more than the sale has left, and each
// return shows, charges and stores one figure.
TEST_P(TotalesDevolucion, LasDevolucionesDeUnaVentaSumanLoCobrado) {
  sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
                     "VALUES ('IVA_8.0', 'IVA', 0.08, 'ALICUOTA REDUCIDA', 1, 1)"));
  struct Linea {
    const char* item;  // X at 16 %, Y at 8 %, A exempt
    const char* precio;
  };
  const struct Caso {
    const char* nombre;
    std::vector<Linea> lineas;  // 4 units each
    const char* descuento;      // the document's, as an amount
    std::vector<int> pasos;     // units of each line each return gives back
  } casos[] = {
      {"importe fijo, 1 + 3", {{"X", "20"}}, "6.04", {1, 3}},
      {"importe fijo, 3 + 1", {{"X", "20"}}, "6.04", {3, 1}},
      {"importe fijo, 1 + 1 + 2", {{"X", "20"}}, "6.04", {1, 1, 2}},
      {"sin descuento, 1 + 3", {{"X", "1.99"}}, "0", {1, 3}},
      {"sin descuento, 1 + 1 + 2", {{"X", "1.99"}}, "0", {1, 1, 2}},
      {"porcentaje, 8 %, 1 + 3", {{"Y", "2.99"}}, "0.3588", {1, 3}},
      {"porcentaje, tasas mezcladas, 1 + 1 + 2", {{"X", "4.99"}, {"Y", "3.33"}, {"A", "2.50"}}, "2.6128", {1, 1, 2}},
      {"sin descuento, tasas mezcladas, 3 + 1", {{"X", "1.99"}, {"Y", "3.33"}, {"A", "2.50"}}, "0", {3, 1}},
      {"exento, importe fijo, 1 + 3", {{"A", "2.50"}}, "0.77", {1, 3}},
  };
  const QStringList columnas{QStringLiteral("SubTotal"), QStringLiteral("Descuentos"), QStringLiteral("OtroDescuento"),
                             QStringLiteral("Impuestos"), QStringLiteral("GranTotal")};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A fresh controller sees the reduced rate.
    venta_ = std::make_unique<clsRegistroVenta>(entorno_, clsRegistroVenta::FabricaRenglones{}, &db_);
    venta_->SeleccionarDepositoDevolucion = [](const QDateTime&) { return QString(); };
    cajero_.mostrados.clear();
    EncabezadoVenta e = venta_->Encabezado();
    e.idCliente = QStringLiteral("C001");
    e.idSede = SedesCliente::Principal();
    e.idUsuario = QStringLiteral("DEF");
    venta_->Encabezado(e);
    bool condensar = false;
    for (const Linea& l : c.lineas) {
      LineaVenta v = linea(l.item, "4");
      v.PrecioUnitario = M(l.precio);
      v.Exento = QString::fromLatin1(l.item) == QStringLiteral("A");
      v.ClaseI = QString::fromLatin1(l.item) == QStringLiteral("Y") ? 1 : 0;
      v.CalcularTotales();
      venta_->Renglones().AgregarLinea(v, condensar);
    }
    venta_->DescuentoGlobal(M(c.descuento));
    ASSERT_TRUE(validar());
    const qint32 id = venta_->Encabezado().idVenta;
    ASSERT_GT(id, 0);
    sumanEnCentimos(id);
    std::vector<qint32> ids{id};

    int devueltas = 0;
    for (const int paso : c.pasos) {
      SCOPED_TRACE(paso);
      ASSERT_TRUE(venta_->Abrir(id, false));
      bool agregar = false, pd = false;
      PagosVenta pagos;
      Monto descuento = venta_->DescuentoGlobal();
      ASSERT_TRUE(venta_->VentanaPrepararDevolucion(agregar, descuento, pd, pagos));
      venta_->DescuentoGlobal(descuento);
      if (devueltas + paso < 4) {
        for (qint32 i = 1; i <= venta_->Renglones().Renglones(); ++i) {
          LineaVenta l = venta_->Renglones().Linea(i);
          EstadoEntradaPos estado;
          estado.CantidadEditada = true;
          CamposEntradaPos::ValidarCantidad(QString::number(paso), true, estado, l);
          estado.EditandoLineaListada = true;
          ASSERT_TRUE(AgregadoLineaPos::Agregar(*venta_, l, estado, QString(), false, 0, i).Agregada);
          venta_->DescuentoGlobal(descuento);
        }
      }
      devueltas += paso;
      const Monto enPantalla = TotalesDocumentoVenta::Redondeados(venta_->TotalesVentaParaRepintar()).Total;
      ASSERT_TRUE(validar());
      const qint32 dev = venta_->Encabezado().idVenta;
      ASSERT_GT(dev, ids.back());
      ids.push_back(dev);
      // What the window showed is what was refunded and stored.
      EXPECT_EQ(cajero_.mostrados.back(), enPantalla);
      EXPECT_EQ(columna("GranTotal", dev), enPantalla);
      EXPECT_EQ(pagado(dev), enPantalla);
      sumanEnCentimos(dev);
      // Never more than the sale has left, amount by amount.
      for (const QString& col : columnas) {
        Monto resto;
        for (const qint32 k : ids) resto += columna(col.toLatin1().constData(), k);
        EXPECT_FALSE(resto.esNegativo()) << col.toStdString() << " " << resto.toString().toStdString();
      }
      // Read back, the return shows what it refunded.
      ASSERT_TRUE(venta_->Abrir(dev, false));
      EXPECT_EQ(TotalesDocumentoVenta::Redondeados(venta_->TotalesVentaParaRepintar()).Total, enPantalla);
      EXPECT_EQ(TotalesDocumentoVenta::Redondeados(venta_->TotalesVentaParaRepintar()).Impuesto,
                columna("Impuestos", dev));
    }
    // Everything charged came back, to the cent.
    for (const QString& col : columnas) {
      Monto suma;
      for (const qint32 k : ids) suma += columna(col.toLatin1().constData(), k);
      EXPECT_TRUE(suma.esCero()) << col.toStdString() << " " << suma.toString().toStdString();
    }
    Monto caja;
    for (const qint32 k : ids) caja += pagado(k);
    EXPECT_TRUE(caja.esCero()) << caja.toString().toStdString();
    // And each tax, base and tax with their rounding.
    QStringList lista;
    for (const qint32 k : ids) lista << QString::number(k);
    std::map<QString, std::pair<Monto, Monto>> impuestos;
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT idImpuesto, BaseImponible, RedBI, Impuesto, RedImpuesto FROM "
                                      "Ventas_Impuestos WHERE idVenta IN (%1)")
                           .arg(lista.join(QLatin1Char(',')))));
    while (q.next()) {
      auto& [b, i] = impuestos[q.value(0).toString()];
      b += *Monto::desdeVariant(q.value(1)) + *Monto::desdeVariant(q.value(2));
      i += *Monto::desdeVariant(q.value(3)) + *Monto::desdeVariant(q.value(4));
    }
    for (const auto& [imp, m] : impuestos) {
      EXPECT_TRUE(m.first.esCero()) << imp.toStdString() << " base " << m.first.toString().toStdString();
      EXPECT_TRUE(m.second.esCero()) << imp.toStdString() << " impuesto " << m.second.toString().toStdString();
    }
    // Nothing is left to return.
    EXPECT_EQ(valor(QStringLiteral("SELECT SUM(Cant) FROM MovimientoInventario_A WHERE idVenta IN (%1)")
                        .arg(lista.join(QLatin1Char(','))))
                  .toInt(),
              0);
  }
}

// Two stations return the same discounted sale: one prepares 3 of its 4
// units while the other returns the fourth. The first, validated after,
// takes the last of the sale and refunds exactly what is left, not the
// share it showed before.
TEST_P(TotalesDevolucion, LaDevolucionDeOtraEstacionCuentaAlValidar) {
  const qint32 id = ventaDescontada();
  ASSERT_GT(id, 0);
  ASSERT_EQ(columna("GranTotal", id), M("85.79"));

  preparar(*venta_, id, "3");
  EXPECT_EQ(TotalesDocumentoVenta::Redondeados(venta_->TotalesVentaParaRepintar()).Total, M("-64.35"));

  clsRegistroVenta otra(entorno_, clsRegistroVenta::FabricaRenglones{}, &db_);
  otra.SeleccionarDepositoDevolucion = [](const QDateTime&) { return QString(); };
  preparar(otra, id, "1");
  PagosVenta pagos;
  bool agregar = true, contado = true, adelantado = false, preguntar = false;
  ASSERT_TRUE(otra.ValidarNuevaVenta(pagos, ventana_, agregar, false, contado, false, adelantado, preguntar, false));
  EXPECT_EQ(columna("GranTotal", otra.Encabezado().idVenta), M("-21.45"));

  ASSERT_TRUE(validar());
  const qint32 ultima = venta_->Encabezado().idVenta;
  EXPECT_EQ(cajero_.mostrados.back(), M("-64.34"));
  EXPECT_EQ(columna("GranTotal", ultima), M("-64.34"));
  EXPECT_EQ(columna("Impuestos", ultima), M("-8.87"));
  EXPECT_EQ(pagado(ultima), M("-64.34"));
  sumanEnCentimos(ultima);
}

// The other station's return posted after the window read what the sale
// had left but before this return's transaction: the posting, which reads
// it again under the sale's lock, refuses the return figured on the old
// figures and writes nothing; validated again, it refunds exactly the rest.
TEST_P(TotalesDevolucion, LaDevolucionCalculadaAntesDeOtraSeRechazaAlGuardar) {
  PosteoConOtraEstacion posteo(&db_);
  posteo.Contexto = contexto_;
  PrestarServicio<IPosteoVenta>(&posteo);
  const qint32 id = ventaDescontada();
  ASSERT_GT(id, 0);
  preparar(*venta_, id, "3");
  clsRegistroVenta otra(entorno_, clsRegistroVenta::FabricaRenglones{}, &db_);
  otra.SeleccionarDepositoDevolucion = [](const QDateTime&) { return QString(); };
  preparar(otra, id, "1");
  posteo.antes = [&] {
    PagosVenta pagos;
    bool agregar = true, contado = true, adelantado = false, preguntar = false;
    EXPECT_TRUE(otra.ValidarNuevaVenta(pagos, ventana_, agregar, false, contado, false, adelantado, preguntar, false));
  };
  const int antes = cuantos(QStringLiteral("Ventas"));
  MensajesGuionados mensajes;
  EXPECT_FALSE(validar());
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("Lo que queda por devolver de la venta %1").arg(id)))
      << mensajes.ultima().texto.toStdString();
  // Only the other station's return was stored.
  EXPECT_EQ(cuantos(QStringLiteral("Ventas")), antes + 1);
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVentaAfectada = %1").arg(id)), 1);
  ASSERT_TRUE(validar());
  const qint32 ultima = venta_->Encabezado().idVenta;
  EXPECT_EQ(columna("GranTotal", ultima), M("-64.34"));
  EXPECT_EQ(pagado(ultima), M("-64.34"));
  PrestarServicio<IPosteoVenta>(posteo_.get());
}

// A debit or credit note the accounts made on an invoice changes its
// amount by a document of its own: it returns no goods. A full return of
// the invoice's goods afterwards refunds what they were charged, its tax
// the tax of its lines, whatever the notes added or took off.
TEST_P(TotalesDevolucion, UnaNotaDeLaFacturaNoCambiaLoQueDevuelveSuMercancia) {
  const struct Caso {
    const char* nombre;
    const char* subTotal;
    const char* impuesto;
    const char* total;
  } casos[] = {
      {"nota de debito", "5", "0.80", "5.80"},
      {"nota de credito", "-5", "-0.80", "-5.80"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    venta_->Limpiar();
    const qint32 id = ventaConDescuento();
    ASSERT_GT(id, 0);
    const qint32 nota = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt() + 1;
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idVentaAfectada, EsNota, Anulado, VentaRealizada, idCliente, "
                       "SubTotal, Descuentos, OtroDescuento, Impuestos, GranTotal) VALUES (%1, %2, 1, 0, 1, "
                       "'C001', %3, 0, 0, %4, %5)")
            .arg(nota)
            .arg(id)
            .arg(QLatin1String(c.subTotal), QLatin1String(c.impuesto), QLatin1String(c.total)));
    sql(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, Exento, BaseImponible, Impuesto, Alicuota) "
                       "VALUES (%1, 'IVA_16.0', 0, %2, %3, 0.16)")
            .arg(nota)
            .arg(QLatin1String(c.subTotal), QLatin1String(c.impuesto)));

    ASSERT_TRUE(venta_->Abrir(id, false));
    bool agregar = false, pd = false;
    PagosVenta pagos;
    Monto descuento = venta_->DescuentoGlobal();
    ASSERT_TRUE(venta_->VentanaPrepararDevolucion(agregar, descuento, pd, pagos));
    venta_->DescuentoGlobal(descuento);
    const TotalesVenta t = venta_->TotalesVentaParaRepintar();
    EXPECT_EQ(TotalesDocumentoVenta::EnCentimos(t.Total), Monto() - columna("GranTotal", id));
    EXPECT_EQ(TotalesDocumentoVenta::EnCentimos(t.Impuesto), Monto() - columna("Impuestos", id));
    ASSERT_TRUE(validar());
    const qint32 dev = venta_->Encabezado().idVenta;
    ASSERT_GT(dev, nota);
    EXPECT_EQ(columna("GranTotal", dev), Monto() - columna("GranTotal", id));
    EXPECT_EQ(columna("Impuestos", dev), Monto() - columna("Impuestos", id));
    EXPECT_EQ(pagado(dev), Monto() - columna("GranTotal", id));
    sumanEnCentimos(dev);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(TotalesDevolucion);
