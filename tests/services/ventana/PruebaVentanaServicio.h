#pragma once
// The fixture of the full order window: the orders' fixture (customer CLI1
// and one stored order with a service line and an article sold) with the
// items its lines name, a window on the station's connection (the daily
// login on MariaDB) whose rights and answers the test sets, and a line
// editor that hands back the lines the test queues.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include <deque>
#include <optional>
#include <set>

#include "../ordenes/PruebaOrdenesServicio.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "ordenes/IEstimacionComisionServicio.h"
#include "ordenes/ui/frmServicio.h"
#include "renglones/IEditorLineaServicio.h"
#include "renglones/clsRenglonServicio.h"

class EntornoVentanaPrueba : public EntornoClinicaServicios {
 public:
  std::set<qint32> negados;
  QDateTime ahora{QDate(2026, 5, 4), QTime(10, 15, 30)};
  QString textoTecleado;  // empty: the text prompt is cancelled
  // How an instalment is paid (0: no choice) and the amount typed for it
  // (none: the prompt is cancelled).
  qint32 formaPago = 0;
  std::optional<Monto> montoTecleado;

  bool PedirDescripcion(const QString&, QString& texto) override {
    texto = textoTecleado;
    return !texto.isEmpty();
  }

  qint32 PromptOpciones(const QString&, const QStringList&, qint32) override { return formaPago; }
  bool PedirMonto(const QString&, Monto& monto) override {
    if (!montoTecleado) return false;
    monto = *montoTecleado;
    return true;
  }
  bool Permiso(qint32 permiso, bool) override { return negados.count(permiso) == 0; }
  bool PermisoAutorizado(qint32 permiso, QString& por) override {
    por = QStringLiteral("SUPERVISOR");
    return negados.count(permiso) == 0;
  }
  bool SrvPermitirGuardarOrdenSinRenglones() override { return false; }
  bool SrvMarcarNuevoAbierto() override { return false; }
  bool ServicioAgendaManual() override { return true; }
  bool CapHistoria() override { return false; }
  QString ActorServicioSinDosPuntos() override { return QStringLiteral("Paciente"); }
  QString ActorServicio() override { return QStringLiteral("Paciente:"); }
  QDateTime FechaHoraServidor() override { return ahora; }
  QString UsuarioActual() override { return QStringLiteral("ana"); }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  QString Compania() override { return QStringLiteral("DEF"); }
  QString Sede() override { return QStringLiteral("DEF"); }
};

// The line editor: each opening accepts the next queued line (none left:
// cancelled) and remembers how it was asked.
class EditorLineaPrueba : public IEditorLineaServicio {
 public:
  std::deque<typeLineaServicio> cola;
  std::vector<Preparacion> pedidos;
  bool Disponible() const override { return true; }
  bool Editar(const Preparacion& p, typeLineaServicio& aceptado) override {
    pedidos.push_back(p);
    if (cola.empty()) return false;
    aceptado = cola.front();
    cola.pop_front();
    return true;
  }
};

class EstimacionAceptadaVentana : public IEstimacionComisionServicio {
 public:
  bool EstimarRenglon(clsDB&, const DatosOrdenServicio&, const IRenglonesOrdenServicio&, qint32, bool,
                      QString&) override {
    return true;
  }
};

class PruebaVentanaServicio : public PruebaOrdenesServicio {
 protected:
  void SetUp() override {
    PruebaOrdenesServicio::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* par : {"REPARA:REPARACION DE EQUIPO", "CABLE:CABLE HDMI", "SILLA:SILLA DE ESPERA"}) {
      const QStringList p = QString::fromLatin1(par).split(u':');
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('%1', '%2')").arg(p[0], p[1]));
    }
    RegistroServicios::Instalar<IEditorLineaServicio>(editor_);
    PrestarServicio<IEstimacionComisionServicio>(&estimacion_);
  }
  void TearDown() override {
    PrestarServicio<IEstimacionComisionServicio>(nullptr);
    RegistroServicios::Retirar<IEditorLineaServicio>();
    PruebaOrdenesServicio::TearDown();
  }

  static frmServicio::Ajustes ajustes() {
    frmServicio::Ajustes a;
    a.SeccionElementosOcupar = true;
    a.SeccionElementosVenta = true;
    a.ActivarGarantia = true;
    a.AplicaActor = true;
    a.AgendaManual = true;
    return a;
  }
  std::unique_ptr<frmServicio> ventana(const frmServicio::Ajustes& a = ajustes()) {
    return std::make_unique<frmServicio>(estacion_, entorno_, a);
  }
  // A line as the editor accepts it.
  static typeLineaServicio linea(qint32 tipo, const char* item, const char* importe) {
    typeLineaServicio l;
    l.Tipo = tipo;
    l.idItem = QString::fromLatin1(item);
    l.Cant = Monto(1);
    l.PrecioUnitario = *Monto::leerInvariante(QString::fromLatin1(importe));
    l.CAL_Importe = l.PrecioUnitario;
    return l;
  }
  static Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
  bool dichoEmpieza(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.startsWith(texto)) return true;
    return false;
  }
  // A second station's change of the order: its stamp moves.
  void otraEstacionCambia(const char* descripcion) {
    sql(QStringLiteral("UPDATE OrdenServicios SET Descripcion = '%1', RWVS = RWVS + 1 WHERE idOrden = %2")
            .arg(QLatin1String(descripcion))
            .arg(idOrden_));
  }

  std::shared_ptr<EntornoVentanaPrueba> entorno_ = std::make_shared<EntornoVentanaPrueba>();
  std::shared_ptr<EditorLineaPrueba> editor_ = std::make_shared<EditorLineaPrueba>();
  EstimacionAceptadaVentana estimacion_;
};
