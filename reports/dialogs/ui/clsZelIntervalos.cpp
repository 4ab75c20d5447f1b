#include "clsZelIntervalos.h"

#include <QApplication>
#include <QDebug>
#include <QPushButton>
#include <QListWidget>

#include "IAplicacion.h"
#include "IConectorModulos.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/CondicionPeriodo.h"
#include "dialogs/RestriccionItems.h"
#include "frmQryIntervalo.h"
#include "frmQryIntervaloMes.h"
#include "mensajes/ServicioMensajes.h"

clsZelIntervalos::clsZelIntervalos(Conector conector, Hoy hoy) : conector_(std::move(conector)), hoy_(std::move(hoy)) {}

QDate clsZelIntervalos::hoy() const { return hoy_ ? hoy_() : QDate::currentDate(); }

namespace {
// The dialect of the connected database for one call; the connector is
// held until the call ends.
struct DialectoLlamada {
  std::shared_ptr<IConectorModulos> conector;
  const clsSQLSyntaxEngine* sintaxis = nullptr;
};

DialectoLlamada dialecto(const clsZelIntervalos::Conector& crear) {
  DialectoLlamada d;
  if (crear) d.conector = crear();
  IAplicacion* app = d.conector ? d.conector->Aplicacion() : nullptr;
  d.sintaxis = app ? app->clsSQLSyntaxEngine() : nullptr;
  return d;
}

// True when a window may open now; else logs why the member declines.
bool puedeMostrar(const char* miembro, bool expreso) {
  const char* motivo = nullptr;
  if (expreso) motivo = "en modo expreso";
  else if (ServicioMensajes::desatendido()) motivo = "en una corrida desatendida";
  else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) motivo = "sin ventanas";
  if (!motivo) return true;
  qInfo().noquote() << "intervalos:" << miembro << motivo << "no abre su ventana; no se elige nada";
  return false;
}
}  // namespace

bool clsZelIntervalos::form_qryIntervalo(const QString& Campo, QString& Condicion, QString& Descriptor,
                                         const QString& TextoCancelar, int PosicionLista,
                                         const QString& TituloVentana, QDateTime& rFInicio, QDateTime& rFFin,
                                         bool ModoMensual, bool ModoMensualMesAnterior) {
  Q_UNUSED(ModoMensualMesAnterior);
  if (!CondicionPeriodo::CampoValido(Campo)) {
    qWarning().noquote() << "intervalos: la columna" << Campo << "no es un nombre de columna; no se pide el período";
    return false;
  }
  if (!puedeMostrar("form_qryIntervalo", ModoReporteExpreso())) return false;
  const DialectoLlamada d = dialecto(conector_);
  if (!d.sintaxis) {
    qWarning().noquote() << "intervalos: sin base de datos conectada no se pide el período";
    return false;
  }
  QWidget* dueno = QApplication::activeWindow();

  if (ModoMensual) {
    frmQryIntervaloMes f(dueno, hoy());
    if (!TextoCancelar.isEmpty()) f.bCancelar->setText(TextoCancelar);
    if (!TituloVentana.isEmpty()) f.setWindowTitle(TituloVentana);
    f.exec();
    if (!f.Aceptar()) return false;
    Condicion = f.CondicionSQL(*d.sintaxis, Campo, false);
    Descriptor = f.DescriptorPeriodo();
    rFInicio = f.dDesde();
    rFFin = f.dHasta();
    return true;
  }

  frmQryIntervalo f(dueno, hoy());
  if (PosicionLista >= 0 && PosicionLista < f.liDias->count()) f.liDias->setCurrentRow(PosicionLista);
  if (!TextoCancelar.isEmpty()) f.bCancelar->setText(TextoCancelar);
  if (!TituloVentana.isEmpty()) f.setWindowTitle(TituloVentana);
  f.exec();
  if (!f.Aceptar()) return false;
  Condicion = f.CondicionSQL(*d.sintaxis, Campo, false);
  Descriptor = f.DescriptorPeriodo();
  rFInicio = f.Desde();
  rFFin = f.Hasta();
  return true;
}

QString clsZelIntervalos::CadenaRestriccionItems(bool ReporteLibre, const QVariantList& ValListas) {
  if (ReporteLibre) return {};
  const DialectoLlamada d = dialecto(conector_);
  if (!d.sintaxis) {
    qWarning().noquote() << "intervalos: sin base de datos conectada no se restringen los artículos";
    return {};
  }
  return RestriccionItems::Cadena(*d.sintaxis, ReporteLibre, ValListas);
}
