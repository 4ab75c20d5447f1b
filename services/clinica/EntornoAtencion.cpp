/*
 * Carries out the choices made while a visit is received, either by passing the call to the shared
 * clinic services object or by opening a pick list or search window. The choosers answer through a
 * bool and hand the selection back in reference arguments, so a caller must test the result before
 * using them. Activity and location are gathered in local variables first and copied out on
 * success, which leaves the caller's values intact after a cancel. Nothing here writes to the
 * database.
 */
#include "clinica/EntornoAtencion.h"

#include "ServicioVecino.h"
#include "ServiciosFichas.h"
#include "atenciones/AtencionesClientes.h"
#include "busqueda/basVentanaBusqueda.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "ordenes/SelectoresClientePaciente.h"
#include "restaurante/AmbientesRestaurante.h"
#include "texto/TablaCadenas.h"

namespace {

// Numbers of texts in the string table. ElegirUbicacion joins each with the workstation's singular
// word for its sales staff to form the prompt and the window title.
constexpr int kCadenaFavorAsignar = 90300;
constexpr int kCadenaSeleccionar = 90301;
constexpr qint32 kFichaCaja = 22;

QString cadena(int numero) { return TablaCadenas::zelVuzazir().texto(numero); }

}  // namespace

// The pointer must not be null: the methods that use the clinic services dereference it without a
// check.
EntornoAtencion::EntornoAtencion(std::shared_ptr<EntornoClinicaServicios> clinica) : clinica_(std::move(clinica)) {}

EntornoAtencion::~EntornoAtencion() = default;

bool EntornoAtencion::ValidarClientePaciente(QString& idCliente, QString& idPaciente, bool touch, QObject* dueno) {
  return SelectoresClientePaciente(*clinica_).ValidarClientePaciente(idCliente, idPaciente, touch, dueno);
}

bool EntornoAtencion::SeleccionarPaciente(QString& idCliente, QString& idPaciente) {
  return SelectoresClientePaciente(*clinica_).SeleccionarPaciente(idCliente, idPaciente);
}

bool EntornoAtencion::ElegirActividad(clsDB& db, QString& idActividad) {
  // With no activities defined there is nothing to pick: the visit is
  // registered without one. Only the user's cancelling stops it.
  QString elegida;
  if (!Core::PedirElementoLista(QStringLiteral("SELECT idActividad, Descripcion FROM tlvActividades ORDER BY MRU DESC"),
                                elegida, QStringLiteral("Favor seleccionar la actividad"), QString(), false,
                                QStringLiteral("Selección de Actividad"), &db))
    return false;
  // The assignment waits for acceptance, so a cancel keeps the previous activity. An accepted but
  // empty choice does overwrite it with an empty text and still counts as success.
  idActividad = elegida;
  return true;
}

bool EntornoAtencion::ElegirCitaHoy(clsDB& db, const QString& sql, QString& codigo, QObject* dueno) {
  ArgumentosVentanaBusqueda a;
  a.vSQL = sql;
  a.FormOrigen = dueno;
  a.TituloVentana = QStringLiteral("Seleccionar Cita");
  a.MostrarSiempre = true;
  a.db = &db;
  ResultadoVentanaBusqueda r;
  // Closing the window or finding no rows returns before codigo is touched. A blank result goes
  // further: codigo becomes empty and the answer is false.
  if (!basVentanaBusqueda::MostrarVentanaBusqueda(a, r) || r.TotalRegistros < 1) return false;
  codigo = r.Resultado.trimmed();
  return !codigo.isEmpty();
}

bool EntornoAtencion::ElegirUbicacion(clsDB& db, const DatosAtencion& a, bool pedirPersonal, UbicacionAtencion& u) {
  // The work is done on a copy. If the user picks a staff member and then cancels the table, u
  // still holds what it had before the call.
  UbicacionAtencion nueva{a.Ambiente, a.Mesa, a.Personal};
  if (nueva.Personal.isEmpty() || pedirPersonal) {
    const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
    const QString nombre = ws ? ws->VentanaVentasAreaVendedorNombreSingular() : QString();
    QString elegido;
    if (!Core::PedirElementoLista(AtencionesClientes::SQLPersonalAtencion(db), elegido,
                                  cadena(kCadenaFavorAsignar) + QLatin1Char(' ') + nombre, nueva.Personal, false,
                                  cadena(kCadenaSeleccionar) + QLatin1Char(' ') + nombre, &db) ||
        elegido.isEmpty())
      return false;
    nueva.Personal = elegido;
  }
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // One row is enough to know whether an active table exists. Where there is none, the step is
  // skipped and the attention's own ambient and table are kept.
  if (db.HayRegistrosSQL(
          s.LimitarRegistrosSQL(1, QStringLiteral("SELECT idMesa, idAmbiente FROM Mesas WHERE Activa = ") + s.sTrue()))) {
    QString mesa;
    if (!AmbientesRestaurante::AmbienteConMesas(db, QString(), nueva.Ambiente, mesa)) return false;
    nueva.Mesa = mesa;
  }
  u = nueva;
  return true;
}

qint32 EntornoAtencion::PromptOpciones(const QString& titulo, const QStringList& opciones, qint32 predeterminada) {
  return clinica_->PromptOpciones(titulo, opciones, predeterminada);
}

void EntornoAtencion::MostrarHistorialClinico(const QString& idCliente, const QString& idPaciente, QObject* dueno) {
  clinica_->MostrarHistorialClinico(idCliente, idPaciente, dueno);
}

void EntornoAtencion::AbrirCaja(QObject* dueno) {
  PeticionFicha p;
  p.numero = kFichaCaja;
  p.padre = dueno;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

void EntornoAtencion::CitasProgramadas(QObject*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de citas programadas"));
}
