// The service line (10 % of the ambient) of restaurant accounts combined or
// with lines moved, with the sale save of the posting engine, on each
// engine: an account holds one service line worth the share of its other
// lines (a money product, four decimals), whatever it held before; the service line itself does
// not move; the sale paid is the account as shown; a failure at any step
// of a combine or a station killed in the middle leaves every account as it
// was.
#include <gtest/gtest.h>

#include <tuple>

#include "EstacionMatable.h"
#include "MensajesGuionados.h"
#include "PruebaPosteo.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsRecordset.h"
#include "posteo/CobroPosteoVenta.h"
#include "ImpuestosDelPais.h"
#include "formato/FormatoValores.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "restaurante/ProformaVenta.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"
#include "precios/PreciosVenta.h"
#include "precios/TipVenta.h"
#include "preguntas/IDialogosVenta.h"
#include "restaurante/CombinacionCuentas.h"
#include "restaurante/CuentasRestaurantVenta.h"
#include "restaurante/LineasRestaurante.h"
#include "venta/TotalesDocumentoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class SeguridadEventos : public ServiciosSeguridad {
 public:
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 codigo,
                       const QString&, qint32, clsDB* db, const QString&) override {
    return db && db->EjecutarSQLParam(QStringLiteral("INSERT INTO Eventos (Fecha, Tipo, NombreCorto, Descripcion, "
                                                     "CodigoRegistroNumerico) VALUES (?, ?, ?, ?, ?)"),
                                      nullptr, {QDateTime::currentDateTime(), tipo, nombreCorto, descripcion, codigo},
                                      {.avisarError = false});
  }
};

// The waiter's pick of a target account; counts being asked.
class DialogosDestino : public IDialogosVenta {
 public:
  QString cuenta;
  int preguntado = 0;
  bool SeleccionarCuentaDestino(const QString&, qint32, QString& clave) override {
    ++preguntado;
    clave = cuenta;
    return !cuenta.isEmpty();
  }
};

class ServicioCuentasPosteo : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A 10 % ambient; its service is sold as N, exempt.
    sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion, Activo, PermitirCortesia, Tipo, Restringido, "
                       "PorcentajeTip, SolicitarNombreCliente) VALUES ('SALON', 'SALON', 1, 0, 2, 0, 0.10, 0)"));
    sql(QStringLiteral("UPDATE Items SET Exento = 1 WHERE idItem = 'N'"));
    ASSERT_TRUE(db_.Set_Variable(TipVenta::kVariableCodigo, 0, QStringLiteral("N"), 0));
    cuentas_->Contexto = contexto_;
    RegistroServicios::Instalar<ICuentasRestaurant>(cuentas_);
    RegistroServicios::Instalar<ServiciosSeguridad>(std::make_shared<SeguridadEventos>());
    RegistroServicios::Instalar<IDialogosVenta>(dialogos_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IDialogosVenta>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<ICuentasRestaurant>();
    PruebaPosteo::TearDown();
  }
  // Sale v's tax rows as the sales book reads them: each class's tax to
  // the cent, and the bases and exempt amounts, rounded once together,
  // adding up with them to the sale's total.
  void filasSuman(int v, const Monto& total) {
    clsRecordset rs;
    ASSERT_TRUE(db_.AbrirRsParam(rs,
                                 QStringLiteral("SELECT BaseImponible + RedBI AS B, Exento + RedExento AS E, Impuesto + "
                                                "RedImpuesto AS I FROM Ventas_Impuestos WHERE idVenta = ?"),
                                 {v}));
    Monto bases, impuestos;
    int filas = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++filas) {
      const Monto i = rs.MontoCampo(QStringLiteral("I"));
      EXPECT_EQ(TotalesDocumentoVenta::EnCentimos(i).toString(), i.toString());
      impuestos += i;
      bases += rs.MontoCampo(QStringLiteral("B")) + rs.MontoCampo(QStringLiteral("E"));
    }
    EXPECT_GT(filas, 0);
    EXPECT_EQ((TotalesDocumentoVenta::EnCentimos(bases) + impuestos).toString(), total.toString());
    EXPECT_EQ(monto(QStringLiteral("SELECT Impuestos FROM Ventas WHERE idVenta = %1").arg(v)).toString(),
              impuestos.toString());
  }
  // An open account of the ambient as the touch window leaves it: 3 A at
  // 10 plus 16 % and 1 Y at 6.47, exempt, and its service: 3.647 (10 % of
  // 36.47); 44.917, charged 44.92.
  int abierta() {
    SolicitudPosteoVenta s;
    s.EsNueva = true;
    s.SoloGuardar = true;
    EncabezadoVenta& e = s.Encabezado;
    e.idCliente = e.idUsuario = QStringLiteral("DEF");
    e.Ambiente = QStringLiteral("SALON");
    e.Borrador = e.PuntoDeVenta = true;
    LineaVenta a = linea("A", "3");
    a.PrecioUnitario = Monto(10);
    LineaVenta y = linea("Y", "1");
    y.PrecioUnitario = m("6.47");
    y.Exento = true;
    clsRenglonFactura calculo;
    for (LineaVenta* l : {&a, &y}) calculo.CalcularTotalesRenglon(*l);
    s.Lineas = {a, y};
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const int id = r.Encabezado.idVenta;
    sql(QStringLiteral("UPDATE Ventas SET Ambiente = 'SALON' WHERE idVenta = %1").arg(id));
    sql(QStringLiteral("UPDATE MovimientoInventario_A SET Impuesto = PrecioTotalNeto * 0.16, AlicuotaImpuesto = 0.16 "
                       "WHERE idVenta = %1 AND idItem = 'A'")
            .arg(id));
    recalcular(id);
    return id;
  }
  void recalcular(int id) {
    QString razon;
    ASSERT_TRUE(db_.vBeginTrans());
    EXPECT_TRUE(cuentas_->RecalcularCuenta(db_, id, razon)) << razon.toStdString();
    ASSERT_TRUE(db_.vCommitTrans());
  }
  CombinacionCuentas::Cuenta listada(int id) {
    return {id, valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(id)).toInt()};
  }
  Monto monto(const QString& q) { return Monto::desdeVariant(valor(q)).value_or(Monto(-1)); }
  Monto total(int v) { return monto(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(v)); }
  int servicios(int v) {
    return cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1 AND PorcentajeTip IS NOT NULL").arg(v));
  }
  Monto servicio(int v) {
    return monto(QStringLiteral("SELECT COALESCE(SUM(PrecioTotalNeto), 0) FROM MovimientoInventario_A WHERE idVenta "
                                "= %1 AND PorcentajeTip IS NOT NULL")
                     .arg(v));
  }
  int fila(int v, const char* item) {
    return valor(QStringLiteral("SELECT MIN(idMovimientoInventario) FROM MovimientoInventario_A WHERE idVenta = %1 AND "
                                "idItem = '%2'")
                     .arg(v)
                     .arg(QLatin1String(item)))
        .toInt();
  }
  // The account's lines as its window holds them.
  // The posting request of account `c` as the charge sends it: its header
  // with the totals on screen, its lines, and `efectivo` in cash.
  static SolicitudPosteoVenta cobroEnEfectivo(const clsRegistroVenta& c, const Monto& efectivo) {
    SolicitudPosteoVenta s;
    s.Encabezado = c.Encabezado();
    s.Sello = c.Sello();
    s.Contado = true;
    const TotalesVenta t = c.TotalesVentaParaRepintar();
    s.Encabezado.SubTotal = t.TotalImporte;
    s.Encabezado.Impuestos = t.Impuesto;
    s.Encabezado.GranTotal = t.Total;
    for (qint32 i = 1; i <= c.Renglones().Renglones(); ++i) s.Lineas.push_back(c.Renglones().Linea(i));
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = efectivo;
    s.Pagos.AgregarLinea(p);
    return s;
  }
  clsRegistroVenta* abrir(clsRegistroVenta& c, int v) {
    EXPECT_TRUE(c.Abrir(v, false));
    return &c;
  }
  qint32 renglonDe(const clsRenglonFactura& r, int idMovimiento) {
    for (qint32 i = 1; i <= r.Renglones(); ++i)
      if (r.Linea(i).idMovimientoInventario == idMovimiento) return i;
    return 0;
  }
  QString estado() {
    QString t = todo();
    for (const char* q : {"SELECT COALESCE(SUM(GranTotal), 0) FROM Ventas", "SELECT COUNT(*) FROM Eventos",
                          "SELECT COALESCE(SUM(PrecioTotalNeto), 0) FROM MovimientoInventario_A",
                          "SELECT COUNT(*) FROM MovimientoInventario_A WHERE PorcentajeTip IS NOT NULL"})
      t += QLatin1Char(' ') + valor(QString::fromLatin1(q)).toString();
    return t;
  }
  std::shared_ptr<CuentasRestaurantVenta> cuentas_ = std::make_shared<CuentasRestaurantVenta>();
  std::shared_ptr<DialogosDestino> dialogos_ = std::make_shared<DialogosDestino>();
};

// Each way an account comes to hold other lines or another service ends
// with one service line on the lines it holds.
TEST_P(ServicioCuentasPosteo, AnAccountKeepsOneServiceOnItsOtherLines) {
  const int sola = abierta();
  EXPECT_EQ(servicios(sola), 1);
  EXPECT_EQ(servicio(sola).toString(), m("3.647").toString());
  EXPECT_EQ(total(sola).toString(), m("44.92").toString());

  struct Caso {
    const char* nombre;
    std::function<int()> hacer;  // the account to look at
    const char* servicio;
    const char* total;
  };
  int otra = 0;
  const Caso casos[] = {
      // 72.94 of lines: one service of 7.294, not 3.647 + 3.647 nor a share of them.
      {"two accounts with service combined",
       [&] {
         const int a = abierta(), b = abierta();
         QString razon;
         EXPECT_TRUE(CombinacionCuentas::UnirCuentas(db_, {listada(a), listada(b)}, razon)) << razon.toStdString();
         return a;
       },
       "7.294", "89.83"},
      // Y moved: the source keeps 30 + 16 % and 3.00; the target 42.94 of
      // lines and 4.294.
      {"an ordinary line moved, the source",
       [&] {
         const int a = abierta();
         otra = abierta();
         clsRegistroVenta c(nullptr, {}, &db_);
         abrir(c, a);
         QString razon;
         EXPECT_TRUE(LineasRestaurante::MoverRenglonACuenta(c.Renglones(), db_, a,
                                                            renglonDe(c.Renglones(), fila(a, "Y")), otra, razon))
             << razon.toStdString();
         return a;
       },
       "3", "37.8"},
      {"an ordinary line moved, the target", [&] { return otra; }, "4.294", "52.03"},
      // Stored with a second service line (as a combine used to leave it):
      // the next save leaves one.
      {"an account stored with two service lines saved again",
       [&] {
         const int a = abierta();
         clsRegistroVenta c(nullptr, {}, &db_);
         abrir(c, a);
         clsRenglonFactura& r = c.Renglones();
         LineaVenta doble = r.Linea(renglonDe(r, fila(a, "N")));
         doble.idMovimientoInventario = 0;
         doble.PrecioUnitario = m("0.37");
         r.CalcularTotalesRenglon(doble);
         bool condensar = false;
         r.AgregarLinea(doble, condensar);
         SolicitudPosteoVenta s;
         s.Encabezado = c.Encabezado();
         s.Sello = c.Sello();
         s.SoloGuardar = true;
         for (qint32 i = 1; i <= r.Renglones(); ++i) s.Lineas.push_back(r.Linea(i));
         const ResultadoPosteoVenta g = posteo(db_)->GuardarVenta(s, nullptr);
         EXPECT_TRUE(g.Guardado) << g.Motivo.toStdString();
         EXPECT_EQ(servicios(a), 2);
         recalcular(a);
         return a;
       },
       "3.647", "44.92"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const int v = c.hacer();
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(servicios(v), 1);
    EXPECT_EQ(servicio(v).toString(), m(c.servicio).toString());
    EXPECT_EQ(total(v).toString(), m(c.total).toString());
  }
}

// The service line is refused before any account is offered, and neither
// a plain move, a split nor a stale window moves it; nothing changes.
TEST_P(ServicioCuentasPosteo, TheServiceLineDoesNotMove) {
  const int a = abierta(), b = abierta();
  MensajesGuionados mensajes;
  clsRegistroVenta c(nullptr, {}, &db_);
  abrir(c, a);
  const qint32 i = renglonDe(c.Renglones(), fila(a, "N"));
  ASSERT_GT(i, 0);
  const QString antes = estado();
  dialogos_->cuenta = QString::number(b);

  EXPECT_FALSE(LineasRestaurante::MoverRenglonOK(c.Renglones(), db_, a, i, QStringLiteral("SALON")));
  EXPECT_EQ(dialogos_->preguntado, 0);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, ICuentasRestaurant::ServicioNoSeMueve());

  QString razon;
  EXPECT_FALSE(LineasRestaurante::MoverRenglonACuenta(c.Renglones(), db_, a, i, b, razon));
  EXPECT_EQ(razon, ICuentasRestaurant::ServicioNoSeMueve());
  qint32 nueva = 0;
  EXPECT_FALSE(LineasRestaurante::DividirRenglonACuenta(c.Renglones(), db_, a, i, Monto(1), nueva, razon));
  EXPECT_EQ(razon, ICuentasRestaurant::ServicioNoSeMueve());
  // A window that does not know the line is the service: the row stays.
  clsRenglonFactura vieja;
  LineaVenta l = c.Renglones().Linea(i);
  l.EsTip = false;
  agregar(vieja, l);
  EXPECT_FALSE(LineasRestaurante::MoverRenglonACuenta(vieja, db_, a, 1, b, razon));
  EXPECT_EQ(razon, QStringLiteral("No se pudo mover el renglón. La cuenta destino podría no estar disponible"));

  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(estado(), antes);
}

// The last line of an account does not move whole: the account would be
// left with nothing but its service.
TEST_P(ServicioCuentasPosteo, TheLastOrdinaryLineDoesNotLeaveOnlyTheService) {
  const int a = abierta(), b = abierta();
  sql(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idVenta = %1 AND idItem = 'Y'").arg(a));
  recalcular(a);
  clsRegistroVenta c(nullptr, {}, &db_);
  abrir(c, a);
  const QString antes = estado();
  const qint32 i = renglonDe(c.Renglones(), fila(a, "A"));
  QString razon;
  EXPECT_FALSE(LineasRestaurante::MoverRenglonACuenta(c.Renglones(), db_, a, i, b, razon));
  EXPECT_EQ(razon, ICuentasRestaurant::UnicoRenglon());
  qint32 nueva = 0;
  EXPECT_FALSE(LineasRestaurante::DividirRenglonACuenta(c.Renglones(), db_, a, i, Monto(3), nueva, razon));
  EXPECT_EQ(razon, ICuentasRestaurant::UnicoRenglon());
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(estado(), antes);
}

// The combined account as its window shows it (service brought up to date
// as the window does), saved again as the payment saves it, and paid with
// exactly the amount shown: the sale posted is that amount.
TEST_P(ServicioCuentasPosteo, TheSalePaidIsTheAccountShown) {
  const int a = abierta(), b = abierta();
  QString razon;
  ASSERT_TRUE(CombinacionCuentas::UnirCuentas(db_, {listada(a), listada(b)}, razon)) << razon.toStdString();
  clsRegistroVenta c(nullptr, {}, &db_);
  abrir(c, a);
  const Monto porcentaje = m("0.10");
  EXPECT_TRUE(TipVenta::AlDia(c.Renglones(), porcentaje));
  ASSERT_TRUE(TipVenta(c.Renglones(), db_).RefrescarTipOK(porcentaje));
  // 89.834, shown and asked to the cent.
  const Monto enPantalla = TotalesDocumentoVenta::EnCentimos(c.TotalesVentaParaRepintar().Total);
  EXPECT_EQ(enPantalla.toString(), m("89.83").toString());
  for (int vez = 0; vez < 3; ++vez) ASSERT_TRUE(TipVenta(c.Renglones(), db_).RefrescarTipOK(porcentaje));
  EXPECT_EQ(TotalesDocumentoVenta::EnCentimos(c.TotalesVentaParaRepintar().Total).toString(), enPantalla.toString());

  const SolicitudPosteoVenta s = cobroEnEfectivo(c, enPantalla);
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada FROM Ventas WHERE idVenta = %1").arg(a)).toInt(), 1);
  EXPECT_EQ(total(a).toString(), enPantalla.toString());
  EXPECT_EQ(servicios(a), 1);
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) FROM PagosPrueba WHERE idVenta = %1").arg(a)).toString(),
            enPantalla.toString());
  // The tax rows, as the sales book reads them: each tax to the cent, and
  // the bases and exempt amounts (the exempt service of 7.294 among them),
  // rounded once, with the taxes adding up to the sale.
  filasSuman(a, enPantalla);
}

// An account of one dish of 40.45 and the 10 % service (4.045, sold as
// an item of the general class), in a new company of each country, paid
// in cash as the window asks it: the sale is charged with its tax rounded
// once; the service line carries the country's general rate; the tax rows
// (the sales book's) add up to it, the tax to the cent; the register took
// it; the pre-bill prints the service as it adds up and the amount due.
TEST_P(ServicioCuentasPosteo, AServiceOfFourDecimalsIsChargedOnceRoundedInEachCountry) {
  const struct {
    const char* pais;
    const char* tasa;
    const char* total;
    const char* impuestos;
  } casos[] = {{"VE", "0.16", "51.62", "7.12"}, {"DO", "0.18", "52.51", "8.01"}, {"MX", "0.16", "51.62", "7.12"},
               {"CO", "0.19", "52.95", "8.45"}, {"PA", "0.07", "47.61", "3.11"}};
  sql(QStringLiteral("UPDATE Items SET Exento = 0, ClaseI = 0 WHERE idItem IN ('A', 'N')"));
  // The service item is sold by its default unit, as the program makes it.
  if (cuantos(QStringLiteral("ItemsUnidades WHERE idItem = 'N' AND idUnidad = 'DEF'")) == 0)
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('N', 'DEF', 0)"));
  for (const auto& c : casos) {
    const QString pais = QString::fromLatin1(c.pais);
    SCOPED_TRACE(c.pais);
    sql(QStringLiteral("DELETE FROM Impuestos"));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, pais));
    auto motor = std::make_shared<clsImpuesto>();
    ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, *motor));
    clsRenglonFactura lineas(std::make_shared<ImpuestoLineasMotor>(motor));
    LineaVenta plato = linea("A", "1");
    plato.PrecioUnitario = m("40.45");
    plato.CalcularTotales();
    bool condensar = false;
    lineas.AgregarLinea(plato, condensar);
    ASSERT_TRUE(TipVenta(lineas, db_).RefrescarTipOK(m("0.10")));
    const TotalesVenta t = TotalesDocumentoVenta::Redondeados(TotalesDocumentoVenta::Calcular(lineas, {}, {}, {}));
    EXPECT_EQ(t.Total.toString(), m(c.total).toString());

    SolicitudPosteoVenta s;
    s.EsNueva = true;
    s.Contado = true;
    EncabezadoVenta& e = s.Encabezado;
    e.idCliente = e.idUsuario = QStringLiteral("DEF");
    e.Ambiente = QStringLiteral("SALON");
    e.SubTotal = t.TotalImporte;
    e.Impuestos = t.Impuesto;
    e.GranTotal = t.Total;
    for (qint32 i = 1; i <= lineas.Renglones(); ++i) s.Lineas.push_back(lineas.Linea(i));
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = t.Total;
    s.Pagos.AgregarLinea(p);
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const int v = r.Encabezado.idVenta;

    EXPECT_EQ(total(v).toString(), m(c.total).toString());
    EXPECT_EQ(monto(QStringLiteral("SELECT Impuestos FROM Ventas WHERE idVenta = %1").arg(v)).toString(),
              m(c.impuestos).toString());
    EXPECT_EQ(servicio(v).toString(), m("4.045").toString());
    EXPECT_EQ(monto(QStringLiteral("SELECT AlicuotaImpuesto FROM MovimientoInventario_A WHERE idVenta = %1 AND "
                                   "PorcentajeTip IS NOT NULL")
                        .arg(v))
                  .toString(),
              m(c.tasa).toString());
    filasSuman(v, m(c.total));
    EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) FROM PagosPrueba WHERE idVenta = %1").arg(v)).toString(),
              m(c.total).toString());

    DatosProforma d;
    QString razon;
    ASSERT_TRUE(ProformaVenta::Leer(db_, v, ProformaVenta::Documento::Proforma, true, d, razon))
        << razon.toStdString();
    const QStringList impresas = ProformaVenta::Componer(d, ProformaVenta::Documento::Proforma, 40, true, false);
    SCOPED_TRACE(impresas.join(u'\n').toStdString());
    const auto linea = [&](const QString& etiqueta) {
      for (const QString& l : impresas)
        if (l.trimmed().startsWith(etiqueta)) return l.simplified();
      return QString();
    };
    EXPECT_EQ(linea(QStringLiteral("TOTAL CONSUMOS")), QStringLiteral("TOTAL CONSUMOS: 40,45"));
    EXPECT_EQ(linea(QStringLiteral("SERVICIO 10%")), QStringLiteral("SERVICIO 10%: 4,05"));
    EXPECT_EQ(linea(QStringLiteral("SUBTOTAL")), QStringLiteral("SUBTOTAL: 44,50"));
    EXPECT_EQ(linea(QStringLiteral("MONTO A PAGAR")),
              QStringLiteral("MONTO A PAGAR: ") + FormatoValores::formatear(m(c.total), QStringLiteral("#,##0.00")));
  }
}

// Two dishes of 20.25 and 20.20 less 10 % each (2.025 and 2.02) and the
// service on the amount before the discount (4.045): the net is 40.45,
// rounded once from the exact figures, never the sub-total and the
// discount each rounded on its own (44.50 - 4.04 would charge a cent
// more). The window, the header, the tax rows, the pro-forma and the
// invoice's lines agree, in each country.
TEST_P(ServicioCuentasPosteo, ADiscountOfHalfCentsLeavesTheNetRoundedOnceInEachCountry) {
  const struct {
    const char* pais;
    const char* impuestos;
  } casos[] = {{"VE", "6.47"}, {"DO", "7.28"}, {"MX", "6.47"}, {"CO", "7.69"}, {"PA", "2.83"}};
  sql(QStringLiteral("UPDATE Items SET Exento = 0, ClaseI = 0 WHERE idItem IN ('A', 'N')"));
  if (cuantos(QStringLiteral("ItemsUnidades WHERE idItem = 'N' AND idUnidad = 'DEF'")) == 0)
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('N', 'DEF', 0)"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    sql(QStringLiteral("DELETE FROM Impuestos"));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, QString::fromLatin1(c.pais)));
    auto motor = std::make_shared<clsImpuesto>();
    ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, *motor));
    clsRenglonFactura lineas(std::make_shared<ImpuestoLineasMotor>(motor));
    for (const auto& [item, precio, descuento] :
         {std::tuple{"A", "20.25", "2.025"}, std::tuple{"A", "20.20", "2.02"}}) {
      LineaVenta l = linea(item, "1");
      l.PrecioUnitario = m(precio);
      l.DescuentoUnitario = m(descuento);
      l.CalcularTotales();
      bool condensar = false;
      lineas.AgregarLinea(l, condensar);
    }
    ASSERT_TRUE(TipVenta(lineas, db_).RefrescarTipOK(m("0.10")));
    const Monto neto = m("40.45"), impuesto = m(c.impuestos), total = neto + impuesto;
    const TotalesVenta exactos = TotalesDocumentoVenta::Calcular(lineas, {}, {}, {});
    const TotalesVenta t = TotalesDocumentoVenta::Redondeados(exactos);
    EXPECT_EQ(t.TotalImporte.toString(), m("44.50").toString());
    EXPECT_EQ(t.TotalDescuento.toString(), m("4.05").toString());
    EXPECT_EQ(t.BaseImponible.toString(), neto.toString());
    EXPECT_EQ(t.Impuesto.toString(), impuesto.toString());
    EXPECT_EQ(t.Total.toString(), total.toString());

    SolicitudPosteoVenta s;
    s.EsNueva = true;
    s.Contado = true;
    EncabezadoVenta& e = s.Encabezado;
    e.idCliente = e.idUsuario = QStringLiteral("DEF");
    e.Ambiente = QStringLiteral("SALON");
    // As the windows send it: the exact figures, the save rounds them.
    e.SubTotal = exactos.TotalImporte;
    e.Descuentos = exactos.TotalDescuento;
    e.Impuestos = exactos.Impuesto;
    e.GranTotal = exactos.Total;
    for (qint32 i = 1; i <= lineas.Renglones(); ++i) s.Lineas.push_back(lineas.Linea(i));
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = total;
    s.Pagos.AgregarLinea(p);
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const int v = r.Encabezado.idVenta;
    const auto columna = [&](const char* nombre) {
      return monto(QStringLiteral("SELECT %1 FROM Ventas WHERE idVenta = %2").arg(QLatin1String(nombre)).arg(v))
          .toString();
    };
    EXPECT_EQ(columna("SubTotal"), m("44.50").toString());
    EXPECT_EQ(columna("Descuentos"), m("4.05").toString());
    EXPECT_EQ(columna("SubTotal - Descuentos - OtroDescuento"), neto.toString());
    EXPECT_EQ(columna("Impuestos"), impuesto.toString());
    EXPECT_EQ(columna("GranTotal"), total.toString());
    // The tax row is its base at its rate, rounded once.
    EXPECT_EQ(monto(QStringLiteral("SELECT SUM(BaseImponible + RedBI) FROM Ventas_Impuestos WHERE idVenta = %1").arg(v))
                  .toString(),
              neto.toString());
    filasSuman(v, total);

    DatosProforma d;
    QString razon;
    ASSERT_TRUE(ProformaVenta::Leer(db_, v, ProformaVenta::Documento::Proforma, true, d, razon))
        << razon.toStdString();
    const QStringList impresas = ProformaVenta::Componer(d, ProformaVenta::Documento::Proforma, 40, true, false);
    SCOPED_TRACE(impresas.join(u'\n').toStdString());
    bool apagar = false;
    for (const QString& l : impresas)
      if (l.trimmed().startsWith(QStringLiteral("MONTO A PAGAR"))) {
        apagar = true;
        EXPECT_EQ(l.simplified(), QStringLiteral("MONTO A PAGAR: ") +
                                      FormatoValores::formatear(total, QStringLiteral("#,##0.00")));
      }
    EXPECT_TRUE(apagar);
  }
}

// An account charged gives its table back in the same transaction: the
// claim goes with the sale realised, not before (a payment that fails
// leaves it), and another table's claim stays.
TEST_P(ServicioCuentasPosteo, ChargingAnAccountGivesItsTableBack) {
  sql(QStringLiteral("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, Activa) VALUES ('M1', 'SALON', 'M1', 1), "
                     "('M2', 'SALON', 'M2', 1)"));
  const int a = abierta(), b = abierta();
  sql(QStringLiteral("UPDATE Ventas SET Mesa = 'M1' WHERE idVenta = %1").arg(a));
  sql(QStringLiteral("UPDATE Ventas SET Mesa = 'M2' WHERE idVenta = %1").arg(b));
  sql(QStringLiteral("INSERT INTO MesasOcupadas (idAmbiente, idMesa, idVenta, idUsuario) VALUES ('SALON', 'M1', %1, "
                     "'DEF'), ('SALON', 'M2', %2, 'DEF')")
          .arg(a)
          .arg(b));
  const auto cobrar = [&]() {
    clsRegistroVenta c(nullptr, {}, &db_);
    abrir(c, a);
    const SolicitudPosteoVenta s =
        cobroEnEfectivo(c, TotalesDocumentoVenta::EnCentimos(c.TotalesVentaParaRepintar().Total));
    return posteo(db_)->GuardarVenta(s, nullptr);
  };
  sql(QStringLiteral("ALTER TABLE PagosPrueba RENAME TO PagosApartados"));
  EXPECT_FALSE(cobrar().Guardado);
  EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas WHERE idVenta = %1").arg(a)), 1);
  sql(QStringLiteral("ALTER TABLE PagosApartados RENAME TO PagosPrueba"));
  const ResultadoPosteoVenta r = cobrar();
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada FROM Ventas WHERE idVenta = %1").arg(a)).toInt(), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas WHERE idVenta = %1").arg(a)), 0);
  EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas WHERE idVenta = %1 AND idMesa = 'M2'").arg(b)), 1);
}

// A 10 % discount on the account: the service stays the share of the
// lines before their discount and takes none itself, so the window, every
// payment button and the sale posted hold one amount; cash typed as the
// amount shown (to the cent) pays it.
TEST_P(ServicioCuentasPosteo, ADiscountedAccountIsChargedAsShownByEachButton) {
  const Monto porcentaje = m("0.10");
  for (const bool soloEfectivo : {true, false}) {
    SCOPED_TRACE(soloEfectivo ? "Pago Efectivo" : "Pago General");
    const int a = abierta();
    MensajesGuionados mensajes;
    clsRegistroVenta c(nullptr, {}, &db_);
    abrir(c, a);
    Monto diez(10);
    ASSERT_TRUE(PreciosVenta(c.Renglones(), db_).DescuentoGlobal(diez, false, true));
    // The window brings the service up to date when it is not.
    if (!TipVenta::AlDia(c.Renglones(), porcentaje))
      ASSERT_TRUE(TipVenta(c.Renglones(), db_).RefrescarTipOK(porcentaje));
    const Monto enPantalla = TotalesDocumentoVenta::EnCentimos(c.TotalesVentaParaRepintar().Total);
    // Each payment button brings it up to date again before it asks.
    ASSERT_TRUE(TipVenta(c.Renglones(), db_).RefrescarTipOK(porcentaje));
    EXPECT_EQ(TotalesDocumentoVenta::EnCentimos(c.TotalesVentaParaRepintar().Total).toString(), enPantalla.toString());
    EXPECT_EQ(TotalesDocumentoVenta::EnCentimos(c.TotalesVentaParaRepintar().NetoAPagar).toString(), enPantalla.toString());
    // 30 + 16 % and 6.47 less 10 % (27 + 4.32 and 5.823), and the service
    // on 36.47 with no discount: 3.647.
    EXPECT_EQ(enPantalla.toString(), m("40.79").toString());

    SolicitudPosteoVenta s;
    s.Encabezado = c.Encabezado();
    s.Sello = c.Sello();
    s.Contado = true;
    const TotalesVenta t = c.TotalesVentaParaRepintar();
    s.Encabezado.SubTotal = t.TotalImporte;
    s.Encabezado.Descuentos = t.TotalDescuento;
    s.Encabezado.Impuestos = t.Impuesto;
    s.Encabezado.GranTotal = t.Total;
    for (qint32 i = 1; i <= c.Renglones().Renglones(); ++i) s.Lineas.push_back(c.Renglones().Linea(i));
    if (soloEfectivo) {
      s.Pagos.SetMontoSoloEfectivo(enPantalla);
      s.Pagos.SetProcesarSoloEfectivo(true);
      // The box takes the amount typed for the total asked.
      std::vector<CobroPosteoVenta::Fila> filas;
      QString motivo;
      EXPECT_TRUE(CobroPosteoVenta::FilasPago(s.Pagos, t.NetoAPagar, filas, motivo)) << motivo.toStdString();
    } else {
      LineaFormaDePago p;
      p.idFormaDePago = QStringLiteral("EFECTIVO");
      p.Monto = enPantalla;
      s.Pagos.AgregarLinea(p);
    }
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_EQ(total(a).toString(), enPantalla.toString());
    EXPECT_EQ(servicios(a), 1);
    EXPECT_EQ(servicio(a).toString(), m("3.647").toString());
    EXPECT_EQ(monto(QStringLiteral("SELECT COALESCE(SUM(DescuentoTotalNeto), 0) FROM MovimientoInventario_A WHERE "
                                   "idVenta = %1 AND PorcentajeTip IS NOT NULL")
                        .arg(a))
                  .toString(),
              Monto().toString());
    if (!soloEfectivo)
      EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) FROM PagosPrueba WHERE idVenta = %1").arg(a)).toString(),
                enPantalla.toString());
  }
}

// Every step of the combine's save failing in turn leaves both accounts
// with their own service; then the combine goes through with one.
TEST_P(ServicioCuentasPosteo, AFailureAtEachStepOfACombineLeavesBothAccounts) {
  const int a = abierta(), b = abierta();
  const QString antes = estado();
  bool hecho = false;
  for (int falla = 1; falla < 80 && !hecho; ++falla) {
    SCOPED_TRACE(falla);
    int pasos = 0;
    cuentas_->AlPaso = [&](PosteoVenta::Paso) { return ++pasos != falla; };
    QString razon;
    hecho = CombinacionCuentas::UnirCuentas(db_, {listada(a), listada(b)}, razon);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    if (!hecho) {
      EXPECT_FALSE(razon.isEmpty());
      EXPECT_EQ(estado(), antes);
    }
  }
  cuentas_->AlPaso = nullptr;
  ASSERT_TRUE(hecho);
  EXPECT_EQ(servicios(a), 1);
  EXPECT_EQ(servicio(a).toString(), m("7.294").toString());
}

// A station killed at each step of a combine: both accounts as they were,
// each with its service, or one account with one service on all.
TEST_P(ServicioCuentasPosteo, AStationKilledMidCombineLeavesAllOrNothing) {
  int pasosTotales = 0;
  {
    const int a = abierta(), b = abierta();
    cuentas_->AlPaso = [&](PosteoVenta::Paso) { return ++pasosTotales > 0; };
    QString razon;
    ASSERT_TRUE(CombinacionCuentas::UnirCuentas(db_, {listada(a), listada(b)}, razon)) << razon.toStdString();
    cuentas_->AlPaso = nullptr;
  }
  ASSERT_GT(pasosTotales, 2);
  for (int donde = 1; donde <= pasosTotales; ++donde) {
    SCOPED_TRACE(donde);
    const int a = abierta(), b = abierta();
    const CombinacionCuentas::Cuenta ca = listada(a), cb = listada(b);
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      int pasos = 0;
      cuentas_->AlPaso = [&](PosteoVenta::Paso) {
        if (++pasos == donde) detenerse();
        return true;
      };
      QString razon;
      CombinacionCuentas::UnirCuentas(db, {ca, cb}, razon);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (cuantos(QStringLiteral("Ventas WHERE idVenta = %1").arg(b)) == 1) {
      for (int v : {a, b}) {
        EXPECT_EQ(servicios(v), 1);
        EXPECT_EQ(total(v).toString(), m("44.92").toString());
      }
    } else {
      EXPECT_EQ(servicios(a), 1);
      EXPECT_EQ(total(a).toString(), m("89.83").toString());
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ServicioCuentasPosteo);
