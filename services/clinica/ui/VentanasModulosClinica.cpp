/*
 * Opens the clinic windows by command number: the agenda directly, the three patient windows once
 * a patient has been picked. Other commands go on to the module windows that were in the registry
 * before. Instalar puts one instance over those and keeps them alive through anterior_. A patient
 * choice that fails or is cancelled opens nothing.
 */
#include "clinica/ui/VentanasModulosClinica.h"

#include <QCoreApplication>
#include <QWidget>

#include "clinica/ui/EntornoAtencionQt.h"
#include "clinica/ui/VentanasClinica.h"
#include "clinica/ui/frmAgendaCitas.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"

namespace {
QString producto() {
  const QString p = QCoreApplication::applicationName();
  return p.isEmpty() ? QStringLiteral("Velmora") : p;
}
}  // namespace

QString VentanasModulosClinica::TextoSinPacientes() {
  return QStringLiteral(
      "Aún no hay pacientes registrados en esta base de datos.\r\n\r\nRegistre primero al paciente desde la "
      "recepción (\"Ventas Consultorio\": \"Primera Vez sin Cita\" o \"Sin Cita\"), o agéndele una cita.");
}

std::shared_ptr<VentanasModulosClinica> VentanasModulosClinica::Instalar() {
  std::shared_ptr<ServiciosVentanasModulos> anterior = RegistroServicios::instalado<ServiciosVentanasModulos>();
  if (auto ya = std::dynamic_pointer_cast<VentanasModulosClinica>(anterior)) return ya;
  // The base class receives a bare pointer to the previous windows, so anterior_ must own them as
  // long as this object lives. The get() has to come before the move below, which empties
  // `anterior`.
  auto v = std::make_shared<VentanasModulosClinica>(anterior.get());
  v->anterior_ = std::move(anterior);
  RegistroServicios::Instalar<ServiciosVentanasModulos>(v);
  return v;
}

bool VentanasModulosClinica::paciente(QString& idCliente, QString& idPaciente, QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  // One row is enough to know that there are patients, hence the limit of 1.
  if (!db->HayRegistrosSQL(
          db->Sintaxis().LimitarRegistrosSQL(1, QStringLiteral("SELECT idCliente FROM ClientesPacientes")))) {
    ServicioMensajes::MsgBox(TextoSinPacientes(), vb::Information, producto());
    return false;
  }
  if (elegirPaciente) return elegirPaciente(idCliente, idPaciente, dueno);
  EntornoAtencionQt entorno(dueno);
  // An accepted choice still counts as none when either key comes back empty.
  return entorno.ValidarClientePaciente(idCliente, idPaciente, true, dueno) && !idCliente.isEmpty() &&
         !idPaciente.isEmpty();
}

void VentanasModulosClinica::MostrarVentanaClinica(qint32 comando, QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  switch (comando) {
    case kAgenda: {
      if (!db) return;
      frmAgendaCitas f(*db, std::make_shared<EntornoAtencionQt>(dueno), dueno);
      f.exec();
      return;
    }
    case kHistorialClinico:
    case kFichaClinica:
    case kOdontograma: {
      QString cliente, pacienteElegido;
      if (!paciente(cliente, pacienteElegido, dueno)) return;
      if (comando == kHistorialClinico)
        VentanasClinica::AbrirHistorialClinico(cliente, pacienteElegido, dueno);
      else if (comando == kFichaClinica)
        VentanasClinica::AbrirFichaClinica(cliente, pacienteElegido, dueno);
      else
        VentanasClinica::AbrirOdontograma(cliente, pacienteElegido, 0, dueno);
      return;
    }
    default:
      // The database is not checked on this path: a command of another module is passed on even
      // when `db` is null.
      Siguiente().MostrarVentanaClinica(comando, dueno);
  }
}
