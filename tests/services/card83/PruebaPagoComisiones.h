/*
 * Runs the real frmPagoComisiones against in-memory doubles: a test fills in the answers first and
 * reads the recorded calls afterwards. The window takes its lists from OrigenGuionado, which picks
 * the scripted rows of one staff member or, for a payment number other than 0, the contents of
 * that entry in pagos. SetUp lends the global services, abrir then builds and shows the window
 * over the shared origen_ and entorno_, and entrar types a code to load the lists. The list
 * helpers use real mouse events and find rows by their stored id, so they work whatever the sort
 * order.
 */
#pragma once
// The commission payment window over a store the test scripts: the lines,
// pending lines, bonuses and payments it hands out, and every command the
// window sends it (with the ids it was given). Stand-ins for the rights,
// the card opener, the report service and the new-server pick lists.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <map>
#include <memory>

#include "EntornoTemporal.h"
#include "IServicioReportes.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "ordenes/EntornoServicios.h"
#include "personal/ui/OrigenPagosComisiones.h"
#include "personal/ui/frmPagoComisiones.h"

// The reading methods return true even when they find nothing, so an empty answer here means no
// data and not a failed read. The commands note their arguments and return the scripted result
// without changing the scripted rows.
class OrigenGuionado : public OrigenPagosComisiones {
 public:
  // An unconnected database: the pick lists of a new server are scripted.
  static clsDB& baseVacia() {
    // A local static outlives the origins that keep its address.
    static clsDB db;
    return db;
  }
  OrigenGuionado() : OrigenPagosComisiones(&baseVacia(), SesionCaja{}) {}

  QStringList codigos{QStringLiteral("ANA"), QStringLiteral("LUIS")};
  // LUIS has a code but no entry here, so his name reads as empty.
  std::map<QString, QString> nombres{{QStringLiteral("ANA"), QStringLiteral("ANA PEREZ")}};
  // Holds the rows of several staff members together; the reading methods filter them by
  // idPersonal.
  QList<LineaPagoComision> comisiones, pendientes;
  QList<BonificacionPagoComision> bonos;
  // A bonus made by bonoPago names no staff member, so its owner is kept here; any other code gets
  // an empty bonus list for a new payment.
  QString duenoBonos = QStringLiteral("ANA");
  // Payments by number, with what each holds.
  struct Pago {
    PagoComision datos;
    QList<LineaPagoComision> lineas;
    QList<BonificacionPagoComision> bonos;
  };
  std::map<qint32, Pago> pagos;

  // What the commands answer.
  Resultado resultadoValidar = Resultado::Hecho;
  // Given out by Validar on Hecho. Put an entry with the same number in pagos, or LeerPago will
  // answer that there is no such payment.
  qint32 pagoNuevo = 0;
  Quitado resultadoQuitar = Quitado::Hecho;
  bool resultadoRecalcular = true;
  QStringList pasosRecalcular{QStringLiteral("Aplicando comisión al renglón 1")};
  Reasignacion resultadoReasignar = Reasignacion::Hecho;
  qint32 movidas = 0;
  qint32 orden = 0;

  // What the window sent.
  int cargas = 0;
  QList<qint32> validadasLineas, validadasBonos;
  QString validadoPersonal;
  int validaciones = 0;
  QList<qint32> recalculadasComisiones, recalculadasPendientes;
  QStringList titulosDurante;  // the window's caption at each step
  // Borrowed, set by abrir. While it is null Recalcular notes no captions.
  QWidget* ventana = nullptr;
  QList<qint32> quitadas;
  QStringList reasignaciones;  // "id>servidor/rol"
  // Two levels tell three states apart: outer empty, no search was asked for; inner empty, a
  // search without an order number; both set, a search for that order.
  std::optional<std::optional<qint32>> busqueda;

  bool CodigosPersonal(QStringList& c) override {
    c = codigos;
    return true;
  }
  bool NombrePersonal(const QString& id, QString& nombre) override {
    const auto i = nombres.find(id);
    nombre = i == nombres.end() ? QString() : i->second;
    return true;
  }
  bool LineasComision(const QString& id, qint32 idPago, QList<LineaPagoComision>& l) override {
    // Counted for commission lines alone, so tests compare the count before and after an action to
    // see whether the lists were loaded again.
    ++cargas;
    // For a saved payment the staff id is ignored. Asking count first keeps operator[] from
    // creating an empty payment under an unknown number, which LeerPago would then report as
    // existing.
    if (idPago != 0) {
      l = pagos.count(idPago) ? pagos[idPago].lineas : QList<LineaPagoComision>();
      return true;
    }
    l.clear();
    for (const auto& r : comisiones)
      if (r.idPersonal == id) l << r;
    return true;
  }
  bool LineasPendientes(const QString& id, QList<LineaPagoComision>& l) override {
    l.clear();
    for (const auto& r : pendientes)
      if (r.idPersonal == id) l << r;
    return true;
  }
  bool Bonificaciones(const QString& id, qint32 idPago, QList<BonificacionPagoComision>& b) override {
    if (idPago != 0)
      b = pagos.count(idPago) ? pagos[idPago].bonos : QList<BonificacionPagoComision>();
    else
      b = id == duenoBonos ? bonos : QList<BonificacionPagoComision>();
    return true;
  }
  bool LeerPago(qint32 idPago, std::optional<PagoComision>& pago) override {
    // Cleared first, so an unknown number yields no payment instead of whatever the caller's
    // variable held.
    pago.reset();
    if (pagos.count(idPago)) pago = pagos[idPago].datos;
    return true;
  }
  QString ConsultaBusquedaPagos(std::optional<qint32> idOrden) override {
    // Sets the outer optional even when idOrden is empty, so a search without a number still
    // counts as asked.
    busqueda = idOrden;
    return QStringLiteral("SELECT 1");
  }
  qint32 OrdenDeRenglon(qint32) override { return orden; }
  Quitado QuitarBonificacion(qint32 id) override {
    quitadas << id;
    return resultadoQuitar;
  }
  Resultado Validar(const QString& personal, const QList<qint32>& lineas, const QList<qint32>& b, qint32& idPago,
                    Monto& monto, QString& motivo) override {
    ++validaciones;
    validadoPersonal = personal;
    validadasLineas = lineas;
    validadasBonos = b;
    // A refusal gives number 0, and a reason is written just for Fallido.
    idPago = resultadoValidar == Resultado::Hecho ? pagoNuevo : 0;
    monto = Monto();
    if (resultadoValidar == Resultado::Fallido) motivo = QStringLiteral("falla de prueba");
    return resultadoValidar;
  }
  bool Recalcular(const QList<qint32>& c, const QList<qint32>& p, const std::function<void(const QString&)>& progreso,
                  QString& motivo) override {
    recalculadasComisiones = c;
    recalculadasPendientes = p;
    // One caption is noted before the first step and one after each, so a single step leaves two
    // entries in titulosDurante.
    if (ventana) titulosDurante << ventana->windowTitle();
    for (const QString& paso : pasosRecalcular) {
      progreso(paso);
      if (ventana) titulosDurante << ventana->windowTitle();
    }
    if (!resultadoRecalcular) motivo = QStringLiteral("falla de prueba");
    return resultadoRecalcular;
  }
  Reasignacion Reasignar(qint32 id, const QString& servidor, const QString& rol, qint32& m, QString&) override {
    // Noted before the result is returned, so a refused reassignment appears here too. Row 12
    // moved to LUIS as AUX reads 12>LUIS/AUX.
    reasignaciones << QStringLiteral("%1>%2/%3").arg(id).arg(servidor, rol);
    m = movidas;
    return resultadoReasignar;
  }
};

// The new server and role the user picks, or none.
class EntornoGuionado : public EntornoServicios {
 public:
  QString servidor, rol;
  QString propuesto;
  bool SeleccionarServidorRol(clsDB&, QString& s, QString& r, const QString& actual) override {
    propuesto = actual;
    s = servidor;
    r = rol;
    // Either value empty counts as no choice, though both have already been written to the
    // caller's variables.
    return !servidor.isEmpty() && !rol.isEmpty();
  }
};

class SeguridadPagos : public ServiciosSeguridad {
 public:
  bool permitido = true;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    // Grants the window's own permission and no other, so a request with a different number is
    // refused even while permitido is true.
    return permitido && permiso == frmPagoComisiones::kPermiso;
  }
};

class FichasGuionadas : public ServiciosFichas {
 public:
  std::vector<PeticionFicha> abiertas;
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString*) override {
    abiertas.push_back(p);
    return true;
  }
};

class ReportesGuionados : public IServicioReportes {
 public:
  bool disponible = true;
  std::vector<Solicitud> pedidos;
  bool Disponible() const override { return disponible; }
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    return true;
  }
};

// An empty comision means not calculated yet. The price comes before the estimate in the argument
// list, which is easy to swap since both are amounts.
inline LineaPagoComision lineaPago(qint32 id, const char* personal, qint32 orden, qint32 cuota,
                                   std::optional<Monto> comision, const Monto& precio,
                                   std::optional<Monto> estimado = std::nullopt) {
  LineaPagoComision l;
  l.idOrdenServicioDetallePersonal = id;
  l.idPersonal = QString::fromLatin1(personal);
  l.idRol = QStringLiteral("MED");
  l.idOrden = orden;
  l.idCuota = cuota;
  l.Calculado = comision;
  l.Calculado_Est = estimado;
  l.PorcentajeCalculado = Monto::leerInvariante(u"0.1");
  l.Precio = precio;
  l.DescripcionItem = QStringLiteral("CONSULTA %1").arg(id);
  l.Paciente = QStringLiteral("PACIENTE %1").arg(id);
  // The remainder keeps the day between 1 and 28. Ids 11, 12 and 13 fall on the 12th, 13th and
  // 14th, so for ids below 28 date order is id order.
  l.Fecha = QDateTime(QDate(2026, 12, 1 + id % 28), QTime(9, 0));
  return l;
}

inline BonificacionPagoComision bonoPago(qint32 id, const Monto& unitario, qint32 cant) {
  BonificacionPagoComision b;
  b.id = id;
  b.Descripcion = QStringLiteral("BONO %1").arg(id);
  b.MontoUnitario = unitario;
  b.Cant = cant;
  b.Total = unitario * cant;
  b.Fecha = QDateTime(QDate(2026, 12, 20), QTime(8, 0));
  return b;
}

// The result is dereferenced unchecked, so the text must be a number that leerInvariante can read.
inline Monto monto(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

class PruebaPagoComisiones : public ::testing::Test {
 protected:
  void SetUp() override {
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<ServiciosFichas>(&fichas_);
    PrestarServicio<IServicioReportes>(&reportes_);
  }
  void TearDown() override {
    // The window goes before the services are withdrawn, so it is never alive without them.
    ventana_.reset();
    RegistroServicios::Retirar<IServicioReportes>();
    RegistroServicios::Retirar<ServiciosFichas>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
  }

  // The reference returned belongs to ventana_; a second call destroys the earlier window and
  // leaves its reference dangling.
  frmPagoComisiones& abrir() {
    ventana_ = std::make_unique<frmPagoComisiones>(origen_, entorno_);
    origen_->ventana = ventana_.get();
    EXPECT_TRUE(ventana_->LlenarCodigo());
    ventana_->show();
    ventana_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(ventana_.get()));
    return *ventana_;
  }
  // Types the staff code and Enter, as the user does.
  void entrar(frmPagoComisiones& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    // The box may already show a code, and typed keys would be added to it.
    f.cmbCodigo()->setEditText(QString());
    QTest::keyClicks(f.cmbCodigo(), codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  // The item of that row id in a list.
  static QTreeWidgetItem* item(QTreeWidget* l, qint32 id) {
    // The id is kept as text with an underscore, such as _11, under Qt::UserRole in column 0, and
    // so moves with its row.
    for (int i = 0; i < l->topLevelItemCount(); ++i)
      if (l->topLevelItem(i)->data(0, Qt::UserRole).toString() == QStringLiteral("_%1").arg(id))
        return l->topLevelItem(i);
    return nullptr;
  }
  // Ticks a row by clicking its check box.
  static void tildar(QTreeWidget* l, QTreeWidgetItem* it) {
    // Returns from this helper only; the calling test goes on after the failure.
    ASSERT_NE(it, nullptr);
    // A row outside the visible area could not be hit by the click below.
    l->scrollToItem(it);
    const QRect r = l->visualItemRect(it);
    QStyleOptionViewItem o;
    o.initFrom(l);
    o.rect = r;
    // Without the check indicator feature the style reserves no room for a box, and there would be
    // no point to click.
    o.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect casilla = l->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, l);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, casilla.center());
  }
  // Clicks the header of a column, as the user sorts.
  static void ordenarPor(QTreeWidget* l, int columna) {
    QHeaderView* h = l->header();
    // The middle of the section, away from its edges, where a press would begin a resize instead
    // of a sort.
    const QPoint p(h->sectionViewportPosition(columna) + h->sectionSize(columna) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
  }
  static QList<qint32> idsEnPantalla(QTreeWidget* l) {
    // Ids from top to bottom as shown; mid(1) drops the underscore, so _13 becomes 13.
    QList<qint32> r;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
      r << l->topLevelItem(i)->data(0, Qt::UserRole).toString().mid(1).toInt();
    return r;
  }
  bool hubo(const QString& t) const {
    // Looks through everything shown since the last limpiar, so clear the messages before checking
    // that a text is absent.
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(t)) return true;
    return false;
  }

  EntornoTemporal hogar_;
  MensajesGuionados mensajes_;
  SeguridadPagos seguridad_;
  FichasGuionadas fichas_;
  ReportesGuionados reportes_;
  std::shared_ptr<OrigenGuionado> origen_ = std::make_shared<OrigenGuionado>();
  std::shared_ptr<EntornoGuionado> entorno_ = std::make_shared<EntornoGuionado>();
  std::unique_ptr<frmPagoComisiones> ventana_;
};
