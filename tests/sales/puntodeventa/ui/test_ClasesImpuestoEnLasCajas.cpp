// A sale of one item of each tax class the country has, in a new company of
// each of the five countries, at the keyboard, touch and office tills, on a
// fresh database of each engine, with the program's own catalogue and sales
// services (the price look-up, the line entry, the posting and its
// document). The company and its rates are the first-company wizard's.
// The cashier types each code and validates in cash; what is checked is
// what the window showed against what the sale stored (each line at its
// item's class, one tax row per rate, the invoice issued) and the sales
// book's lines of the month against the stored rows. The tills reach the
// database as a workstation does: on MariaDB under a daily login.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "../../hub/DispositivosDePrueba.h"
#include "../../pos01/ui/PruebaPos01.h"
#include "CorridaReporteDePrueba.h"
#include "EstacionDiaria.h"
#include "ImpuestosDelPais.h"
#include "PaisDePrueba.h"
#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosVentaCompleta.h"
#include <QTableView>

#include "backoffice/ui/frmVenta.h"
#include "clsRecordset.h"
#include "clsZelVuzazir.h"
#include "companias/FormatoNumeroDocumento.h"
#include "engine/AlcanceCompania.h"
#include "engine/ContextoCorridaReporte.h"
#include "entorno/RegionalVelmora.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "modelo/ui/ModeloLineasPos.h"
#include "montaje/ui/RegistroVentas.h"
#include "nucleo/Core.h"
#include "querybuilder/ConsultaLibroVentas.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/RamaDocumentosVenta.h"
#include "pos/ConsultaVentasGuardadasPos.h"
#include "precios/PreciosVenta.h"
#include "documentos/IRutasEmisionFactura.h"
#include "touch/ui/frmPos03.h"
#include "ui/RegistroCatalogo.h"

namespace clases_impuesto_cajas {
namespace {


// The shop's items, one of each class, each in the department of its
// class (the department card gives its items its class), with its price
// before tax in the built-in list.
struct ArticuloDeClase {
  qint32 clase;
  const char* item;
  const char* departamento;
  const char* precio;
};
// Mexico invoices only by CFDI: a shop that has not set it up sells on
// delivery notes.
bool SinFactura(const QString& pais) { return pais.compare(QLatin1String("MX"), Qt::CaseInsensitive) == 0; }

// The touch till's ways out for the document of the sale it stored, each
// taken recorded: the sale and the kind of document (0 the invoice, 1 the
// delivery note, -1 the fiscal printer). With the program's own routes
// given, a report is also issued through them, as the till issues it.
class RutasGrabadas : public IRutasEmisionFactura {
 public:
  std::vector<std::pair<qint32, qint32>> emitidas;
  std::shared_ptr<IRutasEmisionFactura> programa;
  bool ImprimirVentaFiscal(qint32 idVenta) override {
    emitidas.emplace_back(idVenta, -1);
    return true;
  }
  bool ImprimirFacturaReporte(qint32 idVenta, qint32 tipo) override {
    emitidas.emplace_back(idVenta, tipo);
    return true;
  }
  bool ImprimirDocumentoReporte(qint32 idVenta, qint32 tipo, const OpcionesReporte& o) override {
    emitidas.emplace_back(idVenta, tipo);
    return programa ? programa->ImprimirDocumentoReporte(idVenta, tipo, o) : true;
  }
};

const ArticuloDeClase kArticulos[] = {
    {0, "GEN01", "GENERAL", "100"}, {1, "RED01", "REDUCIDA", "50"}, {2, "ADI01", "ADICIONAL", "20"}};

enum class Caja { Teclado, Touch, Oficina };

const char* NombreCaja(Caja c) {
  switch (c) {
    case Caja::Teclado:
      return "teclado";
    case Caja::Touch:
      return "touch";
    case Caja::Oficina:
      return "oficina";
  }
  return "";
}

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// A shown amount read back ("1,234.50" in the tests' locale).
Monto Mostrado(const QString& texto) {
  QString t = texto.trimmed();
  t.remove(u',');
  const std::optional<Monto> m = Monto::leerInvariante(t);
  return m ? *m : Monto::desdeDiezmilesimas(-1);
}

// A tax's base and tax, as one comparable text.
QString Importes(const Monto& base, const Monto& impuesto) { return base.toString() + u'/' + impuesto.toString(); }

// What the cashier saw before validating.
struct Pantalla {
  qint32 renglones = 0;
  Monto impuesto;
  Monto total;
  // The invoice number the keyboard till shows once the sale is in.
  QString numero;
};

class ClasesImpuestoEnLasCajas : public PruebaItems {
 protected:
  void SetUp() override {
    RegionalVelmora::establecer(QLocale(QLocale::English, QLocale::UnitedStates));
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
    for (const ArticuloDeClase& a : kArticulos) {
      const QString item = QString::fromLatin1(a.item);
      departamento(QString::fromLatin1(a.departamento), 0, false, false, a.clase);
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento, ClaseI) VALUES ('%1', 'ITEM %1', "
                         "'%2', %3)")
              .arg(item, QString::fromLatin1(a.departamento))
              .arg(a.clase));
      unidad(item, QStringLiteral("UND"), true, QStringLiteral("DEF"));
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) "
                         "VALUES ('DEF', '%1', 'UND', 'DEF', 1)")
              .arg(item));
      sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio, Exento, Fijo) "
                         "VALUES ('DEF', 'DEF', '%1', 'UND', 'DEF', %2, 0, 1)")
              .arg(item, QString::fromLatin1(a.precio)));
      existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), item, QStringLiteral("UND"), QStringLiteral("1000"));
    }
    sql(QStringLiteral("UPDATE Cantidades SET EsUnidadPrincipal = 1"));
    // The box opened for the day, taking counted cash: the quick cash key
    // asks only the cash handed over.
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Monto, "
                       "Entrada) VALUES ('DEF', 'APERTURA', 'DEF', 'DEF', 0, 1)"));
    sql(QStringLiteral("UPDATE Cajas SET RecibeEfectivo = 1 WHERE idCaja = 'DEF'"));

    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("clases"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
    ws_ = std::make_unique<clsEstacionDeTrabajo>(estacion_, zel_, QStringLiteral("CAJA-01"));
    Core::EstablecerAplicacion(&estacion_, ws_.get());
    PrestarServicio<ServiciosCaja>(&caja_);
    // As the program starts: the catalogue (its price look-up), then sales.
    RegistrarCatalogo();
    RegistrarVentas();
    efectivo_ = std::make_shared<EfectivoEntregado>(RegistroServicios::instalado<IVentanasCobro>());
    efectivo_->recibido = Monto(1000);
    RegistroServicios::Instalar<IVentanasCobro>(efectivo_);
    // The cashier may open each till, sell to and validate with the
    // walk-in customer and salesperson, and issue the invoice.
    entorno_->permisos.insert({frmVenta::kPermisoVentana, 471, 168, 173, 289, 174, frmPos03::kPermisoValidarCuenta});
    seguridad_.concedidos = {frmPos01::kPermisoVentana, frmVenta::kPermisoVentana, 174, 471,
                             frmPos03::kPermisoValidarCuenta};
  }
  void TearDown() override {
    RegistroServicios::Retirar<IVentanasCobro>();
    PrestarServicio<ServiciosCaja>(nullptr);
    Core::EstablecerAplicacion(nullptr, nullptr);
    ws_.reset();
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaItems::TearDown();
    RegionalVelmora::restablecer();
  }

  // The company of the country as the wizard leaves it, its rates only
  // (and none of another country's voucher series).
  void registrar(const QString& pais, bool sinTasas = false) {
    sql(QStringLiteral("DELETE FROM Impuestos"));
    sql(QStringLiteral("DELETE FROM Correlativo WHERE Serie <> 'DEF'"));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, pais, sinTasas));
    compania_.pais = pais;
  }
  // The code of the class's current rate, as the wizard wrote it.
  QString codigoDeClase(qint32 clase) {
    return valor(QStringLiteral("SELECT idImpuesto FROM Impuestos WHERE IndiceClase = %1 AND Activo = %2")
                     .arg(clase)
                     .arg(db_.Sintaxis().sTrue()))
        .toString();
  }

  static void esperar() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  static void tecla(QWidget* w, Qt::Key k) {
    QTest::keyClick(w, k);
    esperar();
  }
  static QWidget* enfocado(QWidget& f) { return QApplication::focusWidget() ? QApplication::focusWidget() : &f; }
  // The till as its opener prepares it: its right checked, filled and
  // shown.
  template <class V>
  static void abrir(V& f) {
    EXPECT_TRUE(f.PermisoOK());
    EXPECT_TRUE(f.LlenarCodigo());
    f.resize(1024, 768);
    f.show();
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
  }
  // The keyboard till as the cashier opens it, with no closing question and
  // no card to open.
  static void abrirCaja(frmPos01& f) {
    f.PreguntarCierre = [](qint32) { return ProcedimientosCobro::Accion{}; };
    f.AbridorFichas = [](const ArgumentosAbrirFicha&) { return ResultadoAbrirFicha{}; };
    abrir(f);
  }
  // The walk-in customer typed in the code box.
  template <class V>
  static void clienteDEF(V& f) {
    f.cmbCodigo_->setFocus();
    f.cmbCodigo_->setEditText(QStringLiteral("DEF"));
    bool cancelar = false;
    f.cmbCodigo_Validate(cancelar);
    esperar();
    EXPECT_FALSE(cancelar);
  }
  static void poner(QComboBox* caja, const QString& texto) { caja->setEditText(texto); }
  static void poner(QLineEdit* caja, const QString& texto) { caja->setText(texto); }
  // Each code typed in the article box and entered, then Enter on the box
  // that has the focus (the quantity, price and discount a window asks
  // after the code) until the line is in.
  template <class V, class C>
  static void teclear(V& f, C* articulo, const QStringList& items) {
    for (const QString& item : items) {
      articulo->setFocus();
      poner(articulo, item);
      const qint32 antes = f.Venta().Renglones().Renglones();
      tecla(articulo, Qt::Key_Return);
      for (int i = 0; i < 3 && f.Venta().Renglones().Renglones() == antes; ++i) tecla(enfocado(f), Qt::Key_Return);
    }
  }

  // One sale of `items` at the till: each code typed and entered, the
  // cash key (after `antes`, the cashier's step once the lines are in,
  // such as a discount). Returns what the window showed before the key.
  Pantalla vender(Caja caja, const QStringList& items,
                  const std::function<void(clsRegistroVenta&)>& antes = {}) {
    Pantalla p;
    const auto ficha = [](const ArgumentosAbrirFicha&) { return ResultadoAbrirFicha{}; };
    switch (caja) {
      case Caja::Teclado: {
        frmPos01 f(entorno_, &estacion_);
        f.PreguntarCierre = [](qint32) { return ProcedimientosCobro::Accion{}; };
        f.AbridorFichas = ficha;
        abrir(f);
        clienteDEF(f);
        teclear(f, f.cmbItem_, items);
        if (antes) {
          antes(f.Venta());
          f.RepintarTotal();
          esperar();
        }
        p.renglones = f.Venta().Renglones().Renglones();
        p.impuesto = Mostrado(f.txtImpuesto_->text());
        p.total = Mostrado(f.txtTotalPagar_->text());
        tecla(enfocado(f), Qt::Key_F11);
        p.numero = f.lblNumeracion_[0]->text();
        break;
      }
      case Caja::Touch: {
        frmPos03 f(entorno_, &estacion_);
        f.AbridorFichas = ficha;
        f.PreguntarModoMenuboard = [] { return 1; };
        f.Rutas = rutasTouch_;
        abrir(f);
        teclear(f, f.cmbItem_, items);
        if (antes) {
          antes(f.Venta());
          f.RepintarTotal();
          esperar();
        }
        p.renglones = f.Venta().Renglones().Renglones();
        p.total = Mostrado(f.lblTotal_->text());
        p.impuesto = f.Venta().TotalesVentaParaRepintar().Impuesto;
        // Without a CFDI issuer the Mexican till says, before the charge,
        // that the sale leaves as a delivery note; the cashier goes on.
        if (compania_.pais.compare(QStringLiteral("MX"), Qt::CaseInsensitive) == 0) mensajes_.responder(vb::OK);
        QTest::mouseClick(f.bVenta_[0], Qt::LeftButton);
        esperar();
        break;
      }
      case Caja::Oficina: {
        frmVenta f(entorno_, &estacion_);
        f.MostrarMenu = [](QMenu*, const QPoint&) {};
        abrir(f);
        clienteDEF(f);
        teclear(f, f.cmbItem_, items);
        if (antes) {
          antes(f.Venta());
          f.RepintarTotal();
          esperar();
        }
        p.renglones = f.Venta().Renglones().Renglones();
        p.impuesto = Mostrado(f.txtImpuesto_->text());
        p.total = Mostrado(f.txtTotalGeneral_->text());
        mensajes_.responder(vb::OK);  // "¿Seguro desea validar esta venta?"
        tecla(enfocado(f), Qt::Key_F11);
        break;
      }
    }
    return p;
  }

  // Sells the items to the walk-in customer at the keyboard till and has
  // the sale's document issued (where the posting numbers no invoice, by the
  // cashier's issue key): the sale and the document the customer holds, with
  // no text when nothing was issued.
  struct VentaEmitida {
    qint32 venta = 0;
    qint32 numero = 0;
    QString texto;
  };
  VentaEmitida venderYEmitir(const QString& pais, const QStringList& items) {
    const bool sinFactura = SinFactura(pais);
    {
      frmPos01 f(entorno_, &estacion_);
      abrirCaja(f);
      clienteDEF(f);
      teclear(f, f.cmbItem_, items);
      tecla(enfocado(f), Qt::Key_F11);
      if (sinFactura) f.EmitirVentaAbierta();
    }
    VentaEmitida e;
    e.venta = ultimaVenta();
    clsRecordset doc;
    EXPECT_TRUE(db_.AbrirRsParam(doc, QStringLiteral("SELECT PrefijoNumero, Numero FROM Documentos WHERE idVenta = ? "
                                                     "AND Tipo = ?"),
                                 {e.venta, sinFactura ? 1 : 0}));
    if (doc.Eof()) return e;
    e.numero = doc.Entero(QStringLiteral("Numero"));
    e.texto = FormatoNumeroDocumento::Texto(doc.Texto(QStringLiteral("PrefijoNumero")), e.numero, pais);
    return e;
  }

  qint32 ultimaVenta() { return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt(); }
  Monto monto(const QString& sql) {
    const QVariant v = valor(sql);
    return v.isNull() ? Monto() : clsRecordset::MontoDe(v);
  }

  // The stored tax rows of a sale: rate code to base and tax (with their
  // rounding).
  std::map<QString, QString> filasImpuesto(qint32 idVenta) {
    std::map<QString, QString> r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs,
                                 QStringLiteral("SELECT idImpuesto, BaseImponible + RedBI AS B, Impuesto + RedImpuesto "
                                                "AS I FROM Ventas_Impuestos WHERE idVenta = ?"),
                                 {idVenta}));
    for (; !rs.Eof(); rs.MoveNext())
      r[rs.Texto(QStringLiteral("idImpuesto"))] =
          Importes(rs.MontoCampo(QStringLiteral("B")), rs.MontoCampo(QStringLiteral("I")));
    return r;
  }

  // The sales book of the sale's month, as its report composes it, read on
  // the station's connection: base, tax, exempt and total of the sale's
  // lines, and the sums over every line of the month.
  struct Libro {
    std::map<QString, QString> lineas;
    Monto base, impuesto, exento, total;
    Monto sumaTotal;
    int deLaVenta = 0;
  };
  // What the month's invoiced sales add up to, which the book's total is.
  Monto totalFacturado() {
    return monto(QStringLiteral("SELECT SUM(V.GranTotal) FROM Ventas V WHERE V.VentaRealizada = 1 AND EXISTS "
                                "(SELECT 1 FROM Documentos D WHERE D.idVenta = V.idVenta AND D.Tipo = 0)"));
  }

  Libro libro(qint32 idVenta) {
    Libro l;
    ConsultaLibroVentas::Eleccion e;
    const QDateTime periodo = clsRecordset::FechaHoraDe(
        valor(QStringLiteral("SELECT PeriodoLibro FROM Documentos WHERE idVenta = %1").arg(idVenta)));
    e.desde = periodo;
    e.hasta = QDateTime(periodo.date().addMonths(1).addDays(-1), QTime(0, 0));
    AlcanceCompania a;
    a.CompaniaCodigo = a.CompaniaSede = QStringLiteral("DEF");
    ConsultaListadoReporte q = ConsultaLibroVentas::Base(estacion_.Sintaxis(), a, e);
    q << ConsultaLibroVentas::OrdenLibro(estacion_.Sintaxis(), e);
    clsRecordset rs;
    EXPECT_TRUE(estacion_.AbrirRsParam(rs, q.SQL(), q.Valores())) << estacion_.UltimoError().text().toStdString();
    for (; !rs.Eof(); rs.MoveNext()) {
      const Monto total = rs.MontoCampo(QStringLiteral("cpoGRANTOTAL"));
      l.sumaTotal += total;
      if (rs.Entero(QStringLiteral("cpoCODIGOVENTA")) != idVenta) continue;
      ++l.deLaVenta;
      const Monto base = rs.MontoCampo(QStringLiteral("cpoBASEIMPONIBLE"));
      const Monto impuesto = rs.MontoCampo(QStringLiteral("cpoIMPUESTO"));
      if (!rs.EsNulo(QStringLiteral("cpoCODIGOIMPUESTO")))
        l.lineas[rs.Texto(QStringLiteral("cpoCODIGOIMPUESTO"))] = Importes(base, impuesto);
      l.base += base;
      l.impuesto += impuesto;
      l.exento += rs.MontoCampo(QStringLiteral("cpoEXENTO"));
      l.total += total;
    }
    return l;
  }

  // The invoice of the sale as the book lists it (or another of its
  // numbers' columns).
  QString numeroEnElLibro(qint32 idVenta, const char* columna = "cpoNUMEROFACTURA") {
    ConsultaLibroVentas::Eleccion e;
    const QDateTime periodo = clsRecordset::FechaHoraDe(
        valor(QStringLiteral("SELECT PeriodoLibro FROM Documentos WHERE idVenta = %1").arg(idVenta)));
    e.desde = periodo;
    e.hasta = QDateTime(periodo.date().addMonths(1).addDays(-1), QTime(0, 0));
    AlcanceCompania a;
    a.CompaniaCodigo = a.CompaniaSede = QStringLiteral("DEF");
    a.CompaniaPais = compania_.pais;
    ConsultaListadoReporte q = ConsultaLibroVentas::Base(estacion_.Sintaxis(), a, e);
    clsRecordset rs;
    EXPECT_TRUE(estacion_.AbrirRsParam(rs, q.SQL(), q.Valores())) << estacion_.UltimoError().text().toStdString();
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext())
      if (rs.Entero(QStringLiteral("cpoCODIGOVENTA")) == idVenta) r << rs.Texto(QString::fromLatin1(columna));
    r.removeDuplicates();
    return r.join(u'|');
  }
  // The number the printed invoice carries, as its report reads it.
  QString numeroImpreso(qint32 idVenta) { return impreso(idVenta, 0, "cpoDOCUMENTO_TEXTO"); }
  // A column of the printed document of kind `tipo` of the sale.
  QString impreso(qint32 idVenta, qint32 tipo, const char* columna) {
    CorridaReporteDePrueba corrida(&estacion_, 1);
    corrida.app.Compania_().Pais = compania_.pais;
    // The titles the company's country gives its documents.
    const QString pais = compania_.pais.toLower();
    corrida.app.InfoFiscal = [pais] { return Servicio<ServiciosIdentidadFiscal>()->Crear(pais); };
    ContextoCorridaReporte& c = corrida.contexto;
    c.Parametros.Entero(QStringLiteral("idVenta"), idVenta);
    c.Parametros.Indicador(QStringLiteral("MonedaExtranjera"), false);
    c.Parametros.Entero(QStringLiteral("TipoEmitido"), tipo);
    auto alcance = std::make_shared<AlcanceCompania>();
    alcance->CompaniaPais = compania_.pais;
    c.Alcance = alcance;
    QString r;
    if (RamaDocumentosVenta().Preparar(corrida.reportes, c)) {
      clsRecordset rs;
      EXPECT_TRUE(estacion_.AbrirRsParam(rs, c.SQL, c.Valores)) << estacion_.UltimoError().text().toStdString();
      if (!rs.Eof()) r = rs.Texto(QString::fromLatin1(columna));
    } else {
      ADD_FAILURE() << "the invoice's report did not prepare";
    }
    return r;
  }
  // The invoice's document column in the till's list of stored sales (its
  // kind in the column before).
  QString numeroEnLaLista(qint32 idVenta, int columna = 3) {
    clsRecordset rs;
    EXPECT_TRUE(estacion_.AbrirRs(rs, ConsultaVentasGuardadasPos::Sql(estacion_.Sintaxis(),
                                                                      ConsultaVentasGuardadasPos::kTodas,
                                                                      QStringLiteral("DEF"), false)))
        << estacion_.UltimoError().text().toStdString();
    for (; !rs.Eof(); rs.MoveNext())
      if (clsRecordset::TextoDe(rs.Valor(0)).toInt() == idVenta) return clsRecordset::TextoDe(rs.Valor(columna));
    return {};
  }

  clsZelVuzazir zel_;
  EstacionDiaria diaria_;
  clsDB estacion_;
  std::unique_ptr<clsEstacionDeTrabajo> ws_;
  CajaDeLaEstacion caja_;
  // The session's company and the country identities the program installs.
  PaisDePrueba compania_;
  SeguridadDePrueba seguridad_;
  GavetaDePrueba gaveta_;
  std::shared_ptr<EfectivoEntregado> efectivo_;
  std::shared_ptr<RutasGrabadas> rutasTouch_ = std::make_shared<RutasGrabadas>();
  std::shared_ptr<EntornoPos01Prueba> entorno_ = std::make_shared<EntornoPos01Prueba>();
};

// Each line is charged its item's class's rate and the sale keeps one tax
// row per rate: the general item at the general rate, the reduced one at
// the reduced rate (not the general one), the third class's where the
// country's wizard gives it one (Mexico's 0 % included). The window showed
// the tax and total stored; the invoice was issued; the book lists the
// sale's rows as stored and its total, and over the month adds up to the
// sales.
TEST_P(ClasesImpuestoEnLasCajas, CadaRenglonALaAlicuotaDeSuClaseEnCadaPais) {
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    registrar(pais);
    if (HasFatalFailure()) return;
    const std::map<qint32, TasaImpuesto> tasas = impuestos_pais::Tasas(pais);
    ASSERT_GE(tasas.size(), 2u);
    std::map<qint32, QString> codigos;
    for (const auto& [clase, tasa] : tasas) codigos[clase] = codigoDeClase(clase);
    for (const Caja caja : {Caja::Teclado, Caja::Touch, Caja::Oficina}) {
      SCOPED_TRACE(NombreCaja(caja));
      QStringList items;
      std::map<QString, QString> esperadas;
      std::map<QString, qint32> clases;
      Monto impuesto, neto;
      for (const auto& [clase, tasa] : tasas) {
        const ArticuloDeClase& a = kArticulos[clase];
        items << QString::fromLatin1(a.item);
        clases[QString::fromLatin1(a.item)] = clase;
        const Monto precio = M(a.precio);
        const Monto impuestoLinea = *tasa.aplicar(precio);
        esperadas[codigos[clase]] = Importes(precio, impuestoLinea);
        impuesto += impuestoLinea;
        neto += precio;
      }
      const qint32 antes = ultimaVenta();
      mensajes_.limpiar();
      const Pantalla pantalla = vender(caja, items);
      ASSERT_FALSE(HasFatalFailure());
      EXPECT_EQ(pantalla.renglones, items.size());
      EXPECT_EQ(pantalla.impuesto, impuesto);
      EXPECT_EQ(pantalla.total, neto + impuesto);

      const qint32 id = ultimaVenta();
      ASSERT_GT(id, antes) << "no sale stored";
      EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 1);
      EXPECT_EQ(monto(QStringLiteral("SELECT Impuestos FROM Ventas WHERE idVenta = %1").arg(id)), impuesto);
      EXPECT_EQ(monto(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(id)), neto + impuesto);
      // Each line at its item's class, its own tax row at its rate.
      clsRecordset rs;
      ASSERT_TRUE(db_.AbrirRsParam(rs,
                                   QStringLiteral("SELECT M.idItem, M.ClaseI, T.idImpuesto FROM "
                                                  "MovimientoInventario_A M LEFT JOIN MovimientoInventario_Impuestos_A "
                                                  "T ON T.idMovimientoInventario = M.idMovimientoInventario WHERE "
                                                  "M.idVenta = ? ORDER BY M.idItem"),
                                   {id}));
      int lineas = 0;
      for (; !rs.Eof(); rs.MoveNext(), ++lineas) {
        const QString item = rs.Texto(QStringLiteral("idItem"));
        SCOPED_TRACE(item.toStdString());
        EXPECT_EQ(rs.Entero(QStringLiteral("ClaseI")), clases[item]);
        EXPECT_EQ(rs.Texto(QStringLiteral("idImpuesto")), codigos[clases[item]]);
      }
      EXPECT_EQ(lineas, items.size());
      EXPECT_EQ(filasImpuesto(id), esperadas);
      // The invoice the posting issued; a Mexican shop without its CFDI set
      // up spends no invoice number, and its sale is no line of the book.
      const bool sinFactura = SinFactura(pais);
      EXPECT_EQ(cuantos(QStringLiteral("Documentos WHERE idVenta = %1 AND Tipo = 0").arg(id)), sinFactura ? 0 : 1);
      // The touch till issues the sale's document as soon as the sale is
      // validated: the invoice the posting numbered goes to its report (to
      // the printer, or to the preview where there is none), a Mexican
      // shop's delivery note to its own, as a fiscal printer's or a CFDI's
      // would be.
      if (caja == Caja::Touch) {
        const std::vector<std::pair<qint32, qint32>> esperada{{id, sinFactura ? 1 : 0}};
        EXPECT_EQ(rutasTouch_->emitidas, esperada);
        rutasTouch_->emitidas.clear();
      }
      if (sinFactura) continue;

      const Libro l = libro(id);
      EXPECT_EQ(l.deLaVenta, static_cast<int>(esperadas.size()));
      EXPECT_EQ(l.lineas, esperadas);
      EXPECT_EQ(l.impuesto, impuesto);
      EXPECT_EQ(l.base, neto);
      EXPECT_EQ(l.total, neto + impuesto);
      EXPECT_EQ(l.sumaTotal, totalFacturado());
    }
  }
}

// A ticket whose classes' taxes end in parts of a cent (3 at 12,35, 1 at
// 8,99, 2 at 4,45), at each till, in a company of each country: each class
// is rounded once, on its own, to the cent; the window, the stored header,
// each stored row with its rounding and the book's lines say the same, and
// the classes add up to the sale's tax (Panama's trial: 2,59 + 0,90 + 1,34 =
// 4,83, not 2,60 of the general class).
TEST_P(ClasesImpuestoEnLasCajas, CadaClaseSeRedondeaSolaYSumaElImpuestoDeLaVenta) {
  const std::map<qint32, std::pair<const char*, int>> ticket{{0, {"12.35", 3}}, {1, {"8.99", 1}}, {2, {"4.45", 2}}};
  for (const auto& [clase, renglon] : ticket)
    sql(QStringLiteral("UPDATE Precios SET Precio = %1 WHERE idItem = '%2'")
            .arg(QString::fromLatin1(renglon.first), QString::fromLatin1(kArticulos[clase].item)));
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    registrar(pais);
    if (HasFatalFailure()) return;
    const std::map<qint32, TasaImpuesto> tasas = impuestos_pais::Tasas(pais);
    for (const Caja caja : {Caja::Teclado, Caja::Touch, Caja::Oficina}) {
      SCOPED_TRACE(NombreCaja(caja));
      QStringList items;
      std::map<QString, QString> esperadas;
      Monto impuesto, neto;
      for (const auto& [clase, tasa] : tasas) {
        const auto& [precio, unidades] = ticket.at(clase);
        for (int u = 0; u < unidades; ++u) items << QString::fromLatin1(kArticulos[clase].item);
        const Monto base = M(precio) * Monto(unidades);
        const Monto impuestoClase = *tasa.aplicar(base)->redondearComprobado(2);
        esperadas[codigoDeClase(clase)] = Importes(base, impuestoClase);
        impuesto += impuestoClase;
        neto += base;
      }
      if (pais == QLatin1String("PA")) EXPECT_EQ(impuesto, M("4.83"));
      const qint32 antes = ultimaVenta();
      mensajes_.limpiar();
      const Pantalla pantalla = vender(caja, items);
      ASSERT_FALSE(HasFatalFailure());
      const qint32 id = ultimaVenta();
      ASSERT_GT(id, antes) << "no sale stored";
      EXPECT_EQ(pantalla.impuesto, impuesto);
      EXPECT_EQ(pantalla.total, neto + impuesto);
      EXPECT_EQ(monto(QStringLiteral("SELECT Impuestos FROM Ventas WHERE idVenta = %1").arg(id)), impuesto);
      EXPECT_EQ(monto(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(id)), neto + impuesto);
      EXPECT_EQ(filasImpuesto(id), esperadas);
      if (caja == Caja::Touch) rutasTouch_->emitidas.clear();
      if (SinFactura(pais)) continue;
      const Libro l = libro(id);
      EXPECT_EQ(l.lineas, esperadas);
      EXPECT_EQ(l.impuesto, impuesto);
      EXPECT_EQ(l.total, neto + impuesto);
    }
  }
}

// The Dominican ticket of the trial at each till, in a company of each
// country: 3 x 12,25 of the general class, 8,99 of the reduced one and 3,50
// exempt, with the till's 5 % on the whole sale (on the lines, each at its
// own rate). The classes' bases, each rounded, miss the sale's net by a
// cent: it goes where every class stays its base times its rate (the
// exempt amount), so each stored row, each line of the sales book and
// the invoice's "ITBIS (18% SOBRE 34,91): 6,28" agree, and a book's line
// adds across to the sale.
TEST_P(ClasesImpuestoEnLasCajas, ElDescuentoDelTotalDejaCadaClaseSuBasePorSuTasa) {
  const QString exento = QStringLiteral("EXE01");
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento, ClaseI) VALUES ('%1', 'ITEM %1', "
                     "'GENERAL', 0)")
          .arg(exento));
  unidad(exento, QStringLiteral("UND"), true, QStringLiteral("DEF"));
  sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) "
                     "VALUES ('DEF', '%1', 'UND', 'DEF', 1)")
          .arg(exento));
  sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio, Exento, Fijo) "
                     "VALUES ('DEF', 'DEF', '%1', 'UND', 'DEF', 3.50, 1, 1)")
          .arg(exento));
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), exento, QStringLiteral("UND"), QStringLiteral("1000"));
  sql(QStringLiteral("UPDATE Cantidades SET EsUnidadPrincipal = 1"));
  sql(QStringLiteral("UPDATE Precios SET Precio = 12.25 WHERE idItem = 'GEN01'"));
  sql(QStringLiteral("UPDATE Precios SET Precio = 8.99 WHERE idItem = 'RED01'"));
  const QStringList ticket{"GEN01", "GEN01", "GEN01", "RED01", "EXE01"};
  const auto cincoPorCiento = [this](clsRegistroVenta& v) {
    Monto porcentaje(5);
    EXPECT_TRUE(PreciosVenta(v.Renglones(), estacion_).DescuentoGlobal(porcentaje, false, false));
  };
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    registrar(pais);
    if (HasFatalFailure()) return;
    for (const Caja caja : {Caja::Teclado, Caja::Touch, Caja::Oficina}) {
      SCOPED_TRACE(NombreCaja(caja));
      const qint32 antes = ultimaVenta();
      mensajes_.limpiar();
      const Pantalla pantalla = vender(caja, ticket, cincoPorCiento);
      ASSERT_FALSE(HasFatalFailure());
      const qint32 id = ultimaVenta();
      ASSERT_GT(id, antes) << "no sale stored";
      const Monto total = monto(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(id));
      const Monto impuesto = monto(QStringLiteral("SELECT Impuestos FROM Ventas WHERE idVenta = %1").arg(id));
      EXPECT_EQ(pantalla.total, total);
      EXPECT_EQ(pantalla.impuesto, impuesto);
      clsRecordset rs;
      ASSERT_TRUE(db_.AbrirRsParam(rs,
                                   QStringLiteral("SELECT idImpuesto, Alicuota, BaseImponible + RedBI AS B, Exento + "
                                                  "RedExento AS E, Impuesto + RedImpuesto AS I FROM Ventas_Impuestos "
                                                  "WHERE idVenta = ?"),
                                   {id}));
      std::map<QString, QString> filas;
      Monto suma, sumaImpuesto, sumaExento;
      for (; !rs.Eof(); rs.MoveNext()) {
        const QString codigo = rs.Texto(QStringLiteral("idImpuesto"));
        SCOPED_TRACE(codigo.toStdString());
        const TasaImpuesto alicuota = *TasaImpuesto::desdeVariant(rs.Valor(1));
        const Monto b = rs.MontoCampo(QStringLiteral("B")), e = rs.MontoCampo(QStringLiteral("E")),
                    i = rs.MontoCampo(QStringLiteral("I"));
        EXPECT_EQ(i, *alicuota.aplicar(b)->redondearComprobado(2)) << "base " << b.toString().toStdString();
        filas[codigo] = Importes(b, i);
        suma += b + e + i;
        sumaImpuesto += i;
        sumaExento += e;
      }
      EXPECT_EQ(suma, total) << "the rows add across to the sale";
      EXPECT_EQ(sumaImpuesto, impuesto);
      if (pais == QLatin1String("DO")) {
        EXPECT_EQ(monto(QStringLiteral("SELECT Neto FROM Ventas WHERE idVenta = %1").arg(id)), M("46.78"));
        EXPECT_EQ(sumaExento, M("3.33"));
        EXPECT_EQ(filas[codigoDeClase(0)], Importes(M("34.91"), M("6.28")));
        EXPECT_EQ(filas[codigoDeClase(1)], Importes(M("8.54"), M("1.37")));
        EXPECT_EQ(impuesto, M("7.65"));
      }
      if (caja == Caja::Touch) rutasTouch_->emitidas.clear();
      if (SinFactura(pais)) continue;
      const Libro l = libro(id);
      EXPECT_EQ(l.lineas, filas);
      EXPECT_EQ(l.exento, sumaExento);
      EXPECT_EQ(l.impuesto, impuesto);
      EXPECT_EQ(l.total, total);
      EXPECT_EQ(l.base + l.exento + l.impuesto, l.total) << "the book's lines add across";
    }
  }
}

// A company without any active rate sells at no rate when the cashier
// accepts it: the sale has no tax row, and the book still lists it with
// its amounts, untaxed, and counts it in the month's total.
TEST_P(ClasesImpuestoEnLasCajas, UnaVentaSinFilasDeImpuestoCuentaEnElLibro) {
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    registrar(pais, true);
    if (HasFatalFailure()) return;
    const qint32 antes = ultimaVenta();
    mensajes_.limpiar();
    mensajes_.responder(vb::Yes);  // "... la venta se registrará sin impuesto ... ¿Desea registrar la venta sin impuesto?"
    const Pantalla pantalla = vender(Caja::Teclado, {QStringLiteral("GEN01"), QStringLiteral("RED01")});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(pantalla.impuesto, Monto());
    const qint32 id = ultimaVenta();
    ASSERT_GT(id, antes) << "no sale stored";
    EXPECT_TRUE(filasImpuesto(id).empty());
    if (SinFactura(pais)) {
      EXPECT_EQ(cuantos(QStringLiteral("Documentos WHERE idVenta = %1 AND Tipo = 0").arg(id)), 0);
      continue;
    }
    const Libro l = libro(id);
    EXPECT_EQ(l.deLaVenta, 1);
    EXPECT_EQ(l.impuesto, Monto());
    EXPECT_EQ(l.base, Monto());
    EXPECT_EQ(l.exento, M("150"));
    EXPECT_EQ(l.total, M("150"));
    EXPECT_EQ(l.sumaTotal, totalFacturado());
  }
}

// One sale's invoice number reads the same on the till once the sale is
// in, in the till's list of stored sales, on the printed invoice and in the
// sales book, in each country's spelling: the series prefix and five digits,
// a Dominican voucher's series and type and its eight-digit sequence (an
// NCF). Mexico, selling on delivery notes without its CFDI, has no invoice.
TEST_P(ClasesImpuestoEnLasCajas, UnNumeroDeFacturaSeLeeIgualEnLaCajaElDocumentoYElLibro) {
  const struct {
    const char* pais;
    const char* prefijo;
    const char* forma;  // the spelling, as a pattern
  } casos[] = {
      {"VE", "A-", "^A-[0-9]{5}$"},
      {"DO", "B02", "^B02[0-9]{8}$"},
      {"CO", "SETP", "^SETP[0-9]{5}$"},
      {"PA", "", "^[0-9]{5}$"},
  };
  for (const auto& c : casos) {
    const QString pais = QString::fromLatin1(c.pais);
    SCOPED_TRACE(c.pais);
    registrar(pais);
    if (HasFatalFailure()) return;
    sql(QStringLiteral("UPDATE Correlativo SET Prefijo = %1 WHERE idDocumento = 0")
            .arg(*c.prefijo ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.prefijo)) : QStringLiteral("NULL")));
    mensajes_.limpiar();
    const Pantalla pantalla = vender(Caja::Teclado, {QStringLiteral("GEN01")});
    ASSERT_FALSE(HasFatalFailure());
    const qint32 id = ultimaVenta();
    clsRecordset rs;
    ASSERT_TRUE(db_.AbrirRsParam(
        rs, QStringLiteral("SELECT PrefijoNumero, Numero FROM Documentos WHERE idVenta = ? AND Tipo = 0"), {id}));
    ASSERT_FALSE(rs.Eof()) << "no invoice issued";
    // The stored prefix and number stay as issued; only their spelling is
    // the country's.
    EXPECT_EQ(rs.Texto(QStringLiteral("PrefijoNumero")), QString::fromLatin1(c.prefijo));
    const QString numero =
        FormatoNumeroDocumento::Texto(rs.Texto(QStringLiteral("PrefijoNumero")), rs.Entero(QStringLiteral("Numero")), pais);
    EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.forma)).match(numero).hasMatch()) << numero.toStdString();
    EXPECT_EQ(pantalla.numero, numero);
    EXPECT_EQ(numeroEnLaLista(id), numero);
    EXPECT_EQ(numeroImpreso(id), numero);
    EXPECT_EQ(numeroEnElLibro(id), numero);
  }
}

// The cashier pays a return out in cash, exactly what it gives back.
class ReintegroEnEfectivo : public EfectivoEntregado {
 public:
  using EfectivoEntregado::EfectivoEntregado;
  bool PrepararFormaDePago(const AperturaFormaDePago& a, PagosVenta& p) override { return pagar(a, p); }
  bool MostrarFormaDePago(const AperturaFormaDePago& a, PagosVenta& p) override { return pagar(a, p); }
  std::vector<Monto> reintegros;

 private:
  bool pagar(const AperturaFormaDePago& a, PagosVenta& p) {
    reintegros.push_back(a.aPagar);
    p.LimpiarRenglones();
    LineaFormaDePago l;
    l.idFormaDePago = QStringLiteral("EFECTIVO");
    l.Monto = a.aPagar;
    p.AgregarLinea(l);
    return true;
  }
};

// The touch till's return, in a company of each country: its number prompt
// says the whole sale is returned there; its look-up lists the paper the
// customer holds of the number typed by its whole number (a Dominican NCF
// beside another series' invoice of the same number; the nota de remisión
// a Mexican shop without its CFDI sells on, as at the keyboard till); the
// sale is returned whole at once, its goods back in stock, paid out in
// cash from the register, and numbered as its country's credit note, a
// Dominican one in its credit-note vouchers (B04) with the NCF it modifies,
// a Mexican one naming the note it takes back with no note's number spent,
// and the sales book counts it once.
TEST_P(ClasesImpuestoEnLasCajas, LaCajaTouchDevuelveLaVentaCompletaComoNotaDeCreditoDeSuPais) {
  auto reintegro = std::make_shared<ReintegroEnEfectivo>(RegistroServicios::instalado<IVentanasCobro>());
  reintegro->recibido = Monto(1000);
  RegistroServicios::Instalar<IVentanasCobro>(reintegro);
  // The cashier may return sales, validate a return, refund it from the
  // register and issue its credit note.
  entorno_->permisos.insert({20059, 458, 409, 610, 281});
  for (const qint32 p : {20059, 458, 409, 610, 281}) seguridad_.concedidos.insert(p);
  const auto contador = [this](qint32 tipo) {
    return valor(QStringLiteral("SELECT SUM(Correlativo) FROM Correlativo WHERE idDocumento = %1").arg(tipo)).toInt();
  };
  const auto enExistencia = [this] {
    return valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'GEN01'")).toDouble();
  };
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    registrar(pais);
    if (HasFatalFailure()) return;
    const bool sinFactura = SinFactura(pais), dominicana = pais == QLatin1String("DO");
    // Where the posting numbers no invoice the till issues the sale's note
    // through the program's own report route.
    rutasTouch_->programa = sinFactura ? RegistroServicios::obtener<IRutasEmisionFactura>() : nullptr;
    mensajes_.limpiar();
    const double antes = enExistencia();
    vender(Caja::Touch, {QStringLiteral("GEN01")});
    ASSERT_FALSE(HasFatalFailure());
    const qint32 venta = ultimaVenta();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Documentos WHERE idVenta = %1 AND Tipo = 0").arg(venta)).toInt(),
              sinFactura ? 0 : 1);
    clsRecordset doc;
    ASSERT_TRUE(db_.AbrirRsParam(doc, QStringLiteral("SELECT PrefijoNumero, Numero FROM Documentos WHERE idVenta = ? "
                                                     "AND Tipo = ?"),
                                 {venta, sinFactura ? 1 : 0}));
    ASSERT_FALSE(doc.Eof()) << "the sale was issued nothing";
    const qint32 numero = doc.Entero(QStringLiteral("Numero"));
    const QString emitido = FormatoNumeroDocumento::Texto(doc.Texto(QStringLiteral("PrefijoNumero")), numero, pais);
    EXPECT_EQ(enExistencia(), antes - 1);
    const qint32 notasEntrega = contador(1);
    rutasTouch_->emitidas.clear();
    reintegro->reintegros.clear();

    frmPos03 f(entorno_, &estacion_);
    f.AbridorFichas = [](const ArgumentosAbrirFicha&) { return ResultadoAbrirFicha{}; };
    f.PreguntarModoMenuboard = [] { return 1; };
    f.Rutas = rutasTouch_;
    abrir(f);
    QString pedido;
    f.PedirNumeroEntero = [&](const QString& texto, qint32& n) {
      pedido = texto;
      n = numero;
      return true;
    };
    QStringList listadas;
    f.BuscarVenta = [&](const QString& sql) {
      clsRecordset rs;
      EXPECT_TRUE(estacion_.AbrirRs(rs, sql)) << estacion_.UltimoError().text().toStdString();
      for (; !rs.Eof(); rs.MoveNext())
        listadas << rs.Texto(QStringLiteral("Tipo")) + u' ' + rs.Texto(QStringLiteral("Documento"));
      return QString::number(venta);
    };
    mensajes_.limpiar();
    mensajes_.responder(vb::OK);  // "¿Seguro desea validar esta devolución?"
    QTest::mouseClick(f.bDev_[1], Qt::LeftButton);
    esperar();
    EXPECT_TRUE(pedido.contains(QStringLiteral("se devuelve la venta completa"))) << pedido.toStdString();
    EXPECT_EQ(pedido.contains(QStringLiteral("nota de remisión")), sinFactura) << pedido.toStdString();
    const QString papel = (sinFactura ? QStringLiteral("Nota de Remisión ") : QStringLiteral("Factura ")) + emitido;
    EXPECT_TRUE(listadas.contains(papel)) << listadas.join(u',').toStdString() << " / " << papel.toStdString();

    const qint32 devolucion = ultimaVenta();
    ASSERT_GT(devolucion, venta) << "the return was not stored";
    EXPECT_EQ(valor(QStringLiteral("SELECT idVentaAfectada FROM Ventas WHERE idVenta = %1").arg(devolucion)).toInt(),
              venta);
    const Monto total = monto(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(venta));
    EXPECT_EQ(monto(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(devolucion)), -total)
        << "the whole sale given back";
    ASSERT_EQ(reintegro->reintegros.size(), 1u);
    EXPECT_EQ(reintegro->reintegros[0], -total);
    // The goods are back and the register paid the money out.
    EXPECT_EQ(enExistencia(), antes);
    EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idVenta = %1 AND idFormaDePago = "
                                   "'EFECTIVO'")
                        .arg(devolucion)),
              -total);
    clsRecordset nota;
    ASSERT_TRUE(db_.AbrirRsParam(nota, QStringLiteral("SELECT Tipo, Serie, PrefijoNumero, Numero FROM Documentos WHERE "
                                                      "idVenta = ?"),
                                 {devolucion}));
    ASSERT_FALSE(nota.Eof()) << "the return was issued nothing";
    EXPECT_EQ(nota.Entero(QStringLiteral("Tipo")), 6) << "the return is its sale's credit note";
    const QString texto =
        FormatoNumeroDocumento::Texto(nota.Texto(QStringLiteral("PrefijoNumero")), nota.Entero(QStringLiteral("Numero")), pais);
    if (dominicana) {
      EXPECT_EQ(nota.Texto(QStringLiteral("Serie")), QStringLiteral("B04"));
      EXPECT_TRUE(QRegularExpression(QStringLiteral("^B04[0-9]{8}$")).match(texto).hasMatch()) << texto.toStdString();
    } else {
      EXPECT_EQ(nota.Texto(QStringLiteral("Serie")), QStringLiteral("DEF"));
    }
    nota.MoveNext();
    EXPECT_TRUE(nota.Eof()) << "one document for the return";
    EXPECT_EQ(contador(1), notasEntrega) << "the delivery notes' series spent a number on the return";
    // The touch till issues it at once, on the credit note's report (a
    // Mexican shop's on its note's, which gives a return its credit note):
    // it names the document it changes.
    EXPECT_EQ(rutasTouch_->emitidas, (std::vector<std::pair<qint32, qint32>>{{devolucion, sinFactura ? 1 : 0}}));
    EXPECT_EQ(impreso(devolucion, 6, "cpoDOCUMENTO_TEXTO"), texto);
    EXPECT_EQ(impreso(devolucion, 6, "cpoDOCUMENTOAFECTADO"),
              (dominicana ? QStringLiteral("NCF modificado: ")
                          : sinFactura ? QStringLiteral("Nota de Remisión afectada: ") : QStringLiteral("Factura afectada: ")) +
                  emitido);
    if (dominicana || sinFactura) EXPECT_EQ(impreso(devolucion, 6, "cpoTITULODOCUMENTO"), QStringLiteral("Nota de Crédito"));
    if (dominicana) {
      EXPECT_EQ(impreso(devolucion, 6, "cpoETIQUETANUMERODOCUMENTO"), QStringLiteral("NCF:"));
      EXPECT_EQ(impreso(venta, 0, "cpoTITULODOCUMENTO"), QStringLiteral("Factura de Consumo"));
    }
    // Once each in the book: the sale as issued, the return as its credit
    // note of it.
    EXPECT_EQ(numeroEnElLibro(devolucion, "cpoNUMERONC"), texto);
    EXPECT_EQ(numeroEnElLibro(devolucion, "cpoNUMEROFACTURAAFECTADA"), emitido);
    const Libro delaDevolucion = libro(devolucion);
    EXPECT_EQ(delaDevolucion.deLaVenta, 1);
    EXPECT_EQ(delaDevolucion.total, -total);
    EXPECT_EQ(libro(venta).total, total);
  }
  rutasTouch_->programa.reset();
  RegistroServicios::Instalar<IVentanasCobro>(efectivo_);
}

// A tax row of a document, or what the lines of a document carry of one
// tax (their own discounts taken): base, exempt amount and tax.
struct FilaClase {
  TasaImpuesto alicuota;
  Monto base, exento, impuesto;
};

Monto Magnitud(const Monto& m) { return m.esNegativo() ? Monto() - m : m; }

// The shop's ticket with a line of each class, a second general line, an
// exempt line and 0,93 off its total, sold at the keyboard till, then
// returned there in part (the lines named; the cashier removes the others)
// and afterwards in full (what is left), in a company of each country. For
// each return the till's tax and total are the stored header's, its tax rows
// add to it, each class it gives back is the sale's class for the lines
// returned (the share of the class's base they carry, to a cent, taxed at
// its rate; all of it when they are the class's last lines), an exempt line
// gives back no tax, and after the second return every class of the sale
// has been given back exactly.
TEST_P(ClasesImpuestoEnLasCajas, LaDevolucionParcialEnLaCajaDevuelveLasClasesDeLaVenta) {
  auto reintegro = std::make_shared<ReintegroEnEfectivo>(RegistroServicios::instalado<IVentanasCobro>());
  reintegro->recibido = Monto(1000);
  RegistroServicios::Instalar<IVentanasCobro>(reintegro);
  entorno_->permisos.insert({20059, 458, 409, 610});
  for (const qint32 p : {20059, 458, 409, 610}) seguridad_.concedidos.insert(p);
  // A second item of the general class and an exempt one.
  for (const auto& [item, precio, exento] : {std::tuple{"GEN02", "8.45", 0}, std::tuple{"EXE01", "3.50", 1}}) {
    const QString codigo = QString::fromLatin1(item);
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento, ClaseI) VALUES ('%1', 'ITEM %1', "
                       "'GENERAL', 0)")
            .arg(codigo));
    unidad(codigo, QStringLiteral("UND"), true, QStringLiteral("DEF"));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) "
                       "VALUES ('DEF', '%1', 'UND', 'DEF', 1)")
            .arg(codigo));
    sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio, Exento, Fijo) "
                       "VALUES ('DEF', 'DEF', '%1', 'UND', 'DEF', %2, %3, 1)")
            .arg(codigo, QString::fromLatin1(precio))
            .arg(exento));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), codigo, QStringLiteral("UND"), QStringLiteral("1000"));
  }
  sql(QStringLiteral("UPDATE Cantidades SET EsUnidadPrincipal = 1"));
  sql(QStringLiteral("UPDATE Precios SET Precio = 12.35 WHERE idItem = 'GEN01'"));
  sql(QStringLiteral("UPDATE Precios SET Precio = 8.99 WHERE idItem = 'RED01'"));
  sql(QStringLiteral("UPDATE Precios SET Precio = 4.45 WHERE idItem = 'ADI01'"));
  const QStringList ticket{"GEN01", "GEN01", "GEN01", "GEN02", "RED01", "ADI01", "ADI01", "EXE01"};

  const auto filas = [this](qint32 id) {
    std::map<QString, FilaClase> r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs,
                                 QStringLiteral("SELECT idImpuesto, Alicuota, BaseImponible + RedBI AS B, Exento + "
                                                "RedExento AS E, Impuesto + RedImpuesto AS I FROM Ventas_Impuestos "
                                                "WHERE idVenta = ?"),
                                 {id}));
    for (; !rs.Eof(); rs.MoveNext())
      r[rs.Texto(QStringLiteral("idImpuesto"))] = {*TasaImpuesto::desdeVariant(rs.Valor(1)),
                                                   rs.MontoCampo(QStringLiteral("B")),
                                                   rs.MontoCampo(QStringLiteral("E")),
                                                   rs.MontoCampo(QStringLiteral("I"))};
    return r;
  };
  const auto lineas = [this](qint32 id) {
    std::map<QString, FilaClase> r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs,
                                 QStringLiteral("SELECT I.idImpuesto, I.BaseImponible, I.Exento FROM "
                                                "MovimientoInventario_Impuestos_A I INNER JOIN MovimientoInventario_A "
                                                "M ON M.idMovimientoInventario = I.idMovimientoInventario WHERE "
                                                "M.idVenta = ? AND M.Quitado = 0"),
                                 {id}));
    for (; !rs.Eof(); rs.MoveNext()) {
      FilaClase& c = r[rs.Texto(QStringLiteral("idImpuesto"))];
      c.base += rs.MontoCampo(QStringLiteral("BaseImponible"));
      c.exento += rs.MontoCampo(QStringLiteral("Exento"));
    }
    return r;
  };
  const auto cabecera = [this](const char* columna, qint32 id) {
    return monto(QStringLiteral("SELECT %1 FROM Ventas WHERE idVenta = %2").arg(QLatin1String(columna)).arg(id));
  };

  const struct Caso {
    const char* nombre;
    // The items given back by the first return; the second takes the rest.
    QStringList devueltos;
  } casos[] = {
      {"la linea exenta y una de la clase general", {"EXE01", "GEN01"}},
      {"la linea exenta y toda la clase reducida", {"EXE01", "RED01"}},
  };
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    registrar(pais);
    if (HasFatalFailure()) return;
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nombre);
      mensajes_.limpiar();
      {
        frmPos01 f(entorno_, &estacion_);
        abrirCaja(f);
        clienteDEF(f);
        teclear(f, f.cmbItem_, ticket);
        // The discount on the total the sale was given (the office's, on
        // a ticket of several rates).
        f.Venta().DescuentoGlobal(M("0.93"));
        f.RepintarTotal();
        tecla(enfocado(f), Qt::Key_F11);
      }
      const qint32 venta = ultimaVenta();
      ASSERT_EQ(cabecera("OtroDescuento", venta), M("0.93"));
      const std::map<QString, FilaClase> clasesVenta = filas(venta);
      std::map<QString, FilaClase> queda = clasesVenta, lineasQuedan = lineas(venta);
      Monto devuelto;
      for (const bool parcial : {true, false}) {
        SCOPED_TRACE(parcial ? "parcial" : "el resto");
        frmPos01 f(entorno_, &estacion_);
        abrirCaja(f);
        f.BuscarVentaRevision = [venta](const QString&) { return QString::number(venta); };
        ASSERT_TRUE(f.AbrirVentaGuardada(0, -1));
        mensajes_.limpiar();
        f.PrepararDevolucion(true);
        ASSERT_EQ(f.Venta().Encabezado().idVentaAfectada, venta);
        // The cashier removes, one by one, the lines that stay out.
        for (bool quitada = parcial; quitada;) {
          quitada = false;
          for (int fila = 0; fila < f.modeloVenta_->rowCount() && !quitada; ++fila) {
            const qint32 i = f.modeloVenta_->IndiceLinea(fila);
            const LineaVenta& l = f.Venta().Renglones().Linea(i);
            if (i <= 0 || l.Quitado || c.devueltos.contains(l.idItem)) continue;
            f.rpVenta_->selectRow(fila);
            f.bElim_Click();
            quitada = true;
          }
        }
        const Monto impuesto = Mostrado(f.txtImpuesto_->text()), total = Mostrado(f.txtTotalPagar_->text());
        mensajes_.responder(vb::OK);  // "¿Seguro desea validar esta devolución?"
        tecla(enfocado(f), Qt::Key_F11);
        const qint32 nota = ultimaVenta();
        ASSERT_GT(nota, venta) << "the return was not stored";
        EXPECT_EQ(Mostrado(f.txtImpuesto_->text()), impuesto) << "the stored return shows what it refunded";
        EXPECT_EQ(cabecera("Impuestos", nota), impuesto);
        EXPECT_EQ(cabecera("GranTotal", nota), total);
        EXPECT_EQ(cabecera("Neto", nota) + impuesto, total);
        devuelto += total;
        const std::map<QString, FilaClase> clases = filas(nota), lineasNota = lineas(nota);
        Monto neto, tax;
        for (const auto& [id, r] : clases) {
          SCOPED_TRACE(id.toStdString());
          neto += r.base + r.exento;
          tax += r.impuesto;
          ASSERT_TRUE(queda.count(id)) << "a class the sale has not";
          FilaClase& q = queda[id];
          FilaClase& lq = lineasQuedan[id];
          const FilaClase l = lineasNota.count(id) ? lineasNota.at(id) : FilaClase{};
          if (l.base.esCero()) {
            // Only exempt lines of the class: no tax, unless they end the sale.
            if (parcial) EXPECT_EQ(r.impuesto, Monto());
            EXPECT_EQ(r.base, parcial ? Monto() : Monto() - q.base);
          } else if (Magnitud(l.base) == lq.base) {
            EXPECT_EQ(r.base, Monto() - q.base);
            EXPECT_EQ(r.impuesto, Monto() - q.impuesto);
          } else {
            const Monto parte = q.base * Magnitud(l.base) / lq.base;
            EXPECT_LE(Magnitud(Magnitud(r.base) - parte), M("0.01")) << r.base.toString().toStdString();
            const Monto propio = *r.alicuota.aplicar(r.base)->redondearComprobado(2);
            EXPECT_EQ(r.impuesto, Magnitud(propio) <= q.impuesto ? propio : Monto() - q.impuesto);
          }
          if (!l.exento.esCero() && Magnitud(l.exento) == lq.exento) EXPECT_EQ(r.exento, Monto() - q.exento);
          q.base += r.base;
          q.exento += r.exento;
          q.impuesto += r.impuesto;
          lq.base += l.base;
          lq.exento += l.exento;
          EXPECT_FALSE(q.base.esNegativo() || q.exento.esNegativo() || q.impuesto.esNegativo())
              << "more than the sale charged";
        }
        EXPECT_EQ(tax, impuesto);
        EXPECT_EQ(neto, cabecera("Neto", nota));
      }
      for (const auto& [id, q] : queda) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(q.base, Monto());
        EXPECT_EQ(q.exento, Monto());
        EXPECT_EQ(q.impuesto, Monto());
      }
      EXPECT_EQ(devuelto, Monto() - cabecera("GranTotal", venta));
    }
  }
  RegistroServicios::Instalar<IVentanasCobro>(efectivo_);
}

// The keyboard till's partial return, in a company of each country, is the
// credit note of the sale it takes back: numbered in the credit notes'
// series (the delivery notes' counter stays where it was), printed under
// the credit note's title with the document it affects (the invoice, a
// Dominican NCF, the note a Mexican shop without its CFDI issued the sale),
// and the sales book counts it once, as that credit note, beside its sale
// counted once too.
TEST_P(ClasesImpuestoEnLasCajas, LaDevolucionEnLaCajaEsLaNotaDeCreditoDeLoQueSeEmitioALaVenta) {
  auto reintegro = std::make_shared<ReintegroEnEfectivo>(RegistroServicios::instalado<IVentanasCobro>());
  reintegro->recibido = Monto(1000);
  RegistroServicios::Instalar<IVentanasCobro>(reintegro);
  entorno_->permisos.insert({20059, 458, 409, 610, 281});
  for (const qint32 p : {20059, 458, 409, 610, 281}) seguridad_.concedidos.insert(p);
  const auto contador = [this](qint32 tipo) {
    return valor(QStringLiteral("SELECT SUM(Correlativo) FROM Correlativo WHERE idDocumento = %1").arg(tipo)).toInt();
  };
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    registrar(pais);
    if (HasFatalFailure()) return;
    const bool mexico = SinFactura(pais), dominicana = pais == QLatin1String("DO");
    mensajes_.limpiar();
    const VentaEmitida emitida = venderYEmitir(pais, {QStringLiteral("GEN01"), QStringLiteral("RED01")});
    ASSERT_FALSE(emitida.texto.isEmpty()) << "the sale was issued nothing";
    const qint32 venta = emitida.venta;
    const QString emitido = emitida.texto;
    const qint32 notasEntrega = contador(1);

    {
      frmPos01 f(entorno_, &estacion_);
      abrirCaja(f);
      f.BuscarVentaRevision = [venta](const QString&) { return QString::number(venta); };
      ASSERT_TRUE(f.AbrirVentaGuardada(0, -1));
      mensajes_.limpiar();
      f.PrepararDevolucion(true);
      ASSERT_EQ(f.Venta().Encabezado().idVentaAfectada, venta);
      // The reduced line stays with the customer.
      for (int fila = 0; fila < f.modeloVenta_->rowCount(); ++fila) {
        const qint32 i = f.modeloVenta_->IndiceLinea(fila);
        if (i <= 0 || f.Venta().Renglones().Linea(i).idItem != QLatin1String("RED01")) continue;
        f.rpVenta_->selectRow(fila);
        f.bElim_Click();
        break;
      }
      mensajes_.responder(vb::OK);  // "¿Seguro desea validar esta devolución?"
      tecla(enfocado(f), Qt::Key_F11);
      if (mexico) f.EmitirVentaAbierta();
    }
    const qint32 devolucion = ultimaVenta();
    ASSERT_GT(devolucion, venta) << "the return was not stored";
    const Monto total = monto(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(devolucion));
    ASSERT_TRUE(total.esNegativo());

    clsRecordset nota;
    ASSERT_TRUE(db_.AbrirRsParam(nota, QStringLiteral("SELECT Tipo, PrefijoNumero, Numero FROM Documentos WHERE "
                                                      "idVenta = ?"),
                                 {devolucion}));
    ASSERT_FALSE(nota.Eof()) << "the return was issued nothing";
    EXPECT_EQ(nota.Entero(QStringLiteral("Tipo")), 6) << "the return is its sale's credit note";
    const QString texto = FormatoNumeroDocumento::Texto(nota.Texto(QStringLiteral("PrefijoNumero")),
                                                        nota.Entero(QStringLiteral("Numero")), pais);
    nota.MoveNext();
    EXPECT_TRUE(nota.Eof()) << "one document for the return";
    EXPECT_EQ(contador(1), notasEntrega) << "the delivery notes' series spent a number on the return";

    EXPECT_EQ(impreso(devolucion, 6, "cpoDOCUMENTO_TEXTO"), texto);
    EXPECT_EQ(impreso(devolucion, 6, "cpoDOCUMENTOAFECTADO"),
              (dominicana ? QStringLiteral("NCF modificado: ")
                          : mexico ? QStringLiteral("Nota de Remisión afectada: ") : QStringLiteral("Factura afectada: ")) +
                  emitido);
    if (mexico) EXPECT_EQ(impreso(devolucion, 6, "cpoTITULODOCUMENTO"), QStringLiteral("Nota de Crédito"));

    // Once each in the book: the sale as issued, the return as its credit
    // note.
    EXPECT_EQ(numeroEnElLibro(devolucion, "cpoNUMERONC"), texto);
    EXPECT_EQ(numeroEnElLibro(devolucion, "cpoNUMEROFACTURAAFECTADA"), emitido);
    const Libro delaDevolucion = libro(devolucion);
    EXPECT_EQ(delaDevolucion.total, total);
    const Libro delaVenta = libro(venta);
    EXPECT_EQ(delaVenta.total, monto(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(venta)));
  }
  RegistroServicios::Instalar<IVentanasCobro>(efectivo_);
}

// The keyboard till's review, in a company of each country, finds a sale
// by the number of the paper its customer holds and shows that number in
// its list of all sales: the invoice, or the nota de remisión a Mexican
// shop without its CFDI issued in its place; the review's key, its menu
// entry and its prompt name the note only there.
TEST_P(ClasesImpuestoEnLasCajas, LaRevisionDeLaCajaHallaYMuestraElPapelQueTieneElCliente) {
  // The cashier may issue the delivery note.
  entorno_->permisos.insert(281);
  seguridad_.concedidos.insert(281);
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    registrar(pais);
    if (HasFatalFailure()) return;
    const bool mexico = SinFactura(pais);
    mensajes_.limpiar();
    const VentaEmitida emitida = venderYEmitir(pais, {QStringLiteral("GEN01")});
    ASSERT_FALSE(emitida.texto.isEmpty()) << "the sale was issued nothing";
    const qint32 venta = emitida.venta, numero = emitida.numero;
    const QString& emitido = emitida.texto;
    EXPECT_EQ(numeroEnLaLista(venta), emitido);
    EXPECT_EQ(numeroEnLaLista(venta, 2), mexico ? QStringLiteral("Nota de Remisión") : QStringLiteral("Factura"));

    frmPos01 f(entorno_, &estacion_);
    abrirCaja(f);
    EXPECT_EQ(f.mnuRevisarEntradas_[2]->text(),
              mexico ? QStringLiteral("Por Número de &Factura o Nota de Remisión") : QStringLiteral("Por Número de &Factura"));
    EXPECT_EQ(f.lbIntro_->text().contains(QStringLiteral("la factura o de la nota de remisión pulse")), mexico);
    QString pedido;
    f.PedirNumeroRevision = [&](const QString& prompt, qint32& n) {
      pedido = prompt;
      n = numero;
      return true;
    };
    std::vector<qint32> listadas;
    f.BuscarVentaRevision = [&](const QString& consulta) {
      clsRecordset rs;
      EXPECT_TRUE(estacion_.AbrirRs(rs, consulta)) << estacion_.UltimoError().text().toStdString();
      for (; !rs.Eof(); rs.MoveNext()) listadas.push_back(clsRecordset::TextoDe(rs.Valor(0)).toInt());
      return std::find(listadas.begin(), listadas.end(), venta) != listadas.end() ? QString::number(venta) : QString();
    };
    tecla(f.cmbItem_, Qt::Key_F6);
    esperar();
    EXPECT_EQ(pedido.contains(QStringLiteral("FACTURA O NOTA DE REMISIÓN")), mexico) << pedido.toStdString();
    EXPECT_TRUE(std::find(listadas.begin(), listadas.end(), venta) != listadas.end())
        << "the sale of " << emitido.toStdString() << " was not listed";
    EXPECT_EQ(f.Venta().Encabezado().idVenta, venta) << "the sale was not opened";
  }
}

VELMORA_EN_CADA_MOTOR(ClasesImpuestoEnLasCajas);

}  // namespace
}  // namespace clases_impuesto_cajas
