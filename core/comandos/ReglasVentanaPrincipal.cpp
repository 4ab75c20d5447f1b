/*
 * Builds the main window's captions and connection text, reads the Control-key combination and
 * maps function keys to commands, all without touching a widget. The connection text comes from
 * small queries that fall back to an empty string, so a silent server leaves just the user name.
 * The last method combines the ribbon's own table with the command table to narrow which buttons
 * of a built ribbon are available.
 */
#include "comandos/ReglasVentanaPrincipal.h"

#include <set>

#include "comandos/TablaComandos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "estacion/InstanciaDB.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "cinta/DefinicionCinta.h"
#include "cinta/TablaCinta.h"

const QString ReglasVentanaPrincipal::kVariableControlShift = QStringLiteral("TECLACONTROLSHIFT");
const QString ReglasVentanaPrincipal::kVariableControlAlt = QStringLiteral("TECLACONTROLALT");

QString ReglasVentanaPrincipal::TextoPanelModo(bool modoListado) {
  return modoListado ? QStringLiteral("LISTADO") : QStringLiteral("FICHA");
}

QString ReglasVentanaPrincipal::TooltipPanelModo() {
  return QStringLiteral(
      "Permite alternar entre el modo FICHA y modo LISTADO. En el modo LISTADO al hacer clic en una ficha, se "
      "muestra primero un listado de todos los registros en vez de una ventana individual.");
}

QString ReglasVentanaPrincipal::TextoPanelInformacion() {
  return QStringLiteral("Velmora - Sistema Administrativo");
}

QString ReglasVentanaPrincipal::TextoPanelWeb() { return QStringLiteral("www.velmora.com"); }

QString ReglasVentanaPrincipal::TituloCompleto(const QString& nombreFiscal, const QString& sede,
                                               const QString& producto, int major, int minor, int revision) {
  // The space after the name is added here and the one after the branch inside its brackets, so
  // both forms join the dash correctly: "ACME - P v1.2 RC3" for DEF, "ACME (N) - P v1.2 RC3" for
  // branch N.
  QString t = nombreFiscal + QLatin1Char(' ');
  if (sede != QLatin1String("DEF")) t += QLatin1Char('(') + sede + QStringLiteral(") ");
  return t + QStringLiteral("- ") + producto + QStringLiteral(" v") + QString::number(major) + QLatin1Char('.') +
         QString::number(minor) + QStringLiteral(" RC") + QString::number(revision);
}

QString ReglasVentanaPrincipal::TextoConexion(const QString& usuario, const QString& servidor, bool servidorLocal,
                                              const QString& nombreEquipo, bool azure) {
  QString t = usuario.toUpper();
  if (servidor.isEmpty()) return t;
  if (!servidorLocal) t += QLatin1Char('@') + nombreEquipo;
  t += QStringLiteral(" -> ") + servidor;
  if (azure) t += QStringLiteral(" (SQL Azure)");
  return t;
}

namespace {
// The server's own name for itself; none for engines without a server.
QString consultaNombreServidor(const clsDB& db) {
  switch (db.SintaxisSQL()) {
    case esSQL_MS:
      return QStringLiteral("SELECT SERVERPROPERTY(") + db.Sintaxis().Strg(QStringLiteral("ServerName")) +
             QStringLiteral(") AS Nombre");
    case esSQL_MySQL:
      return QStringLiteral("SELECT @@hostname AS Nombre");
    case esSQL_SQLite:
    // These engines fall through to an empty query, which primerTexto answers with an empty text
    // without touching the database.
    case esSQL_JetSQL:
    case esSQL_Ansi:
      break;
  }
  return {};
}

// First row's field, trimmed. An empty query, a failed open, no rows and a null all give the same
// empty text, and the failure raises no notice because the caption can do without it.
QString primerTexto(clsDB& db, const QString& sql, const QString& campo) {
  if (sql.isEmpty()) return {};
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) return {};
  QString valor;
  if (!rs.Eof() && !rs.EsNulo(campo)) valor = rs.Texto(campo).trimmed();
  rs.Close();
  return valor;
}

bool esSQLAzure(clsDB& db) {
  // SERVERPROPERTY exists only in SQL Server's dialect, so other engines are answered without a
  // query.
  if (db.SintaxisSQL() != esSQL_MS) return false;
  return primerTexto(db, QStringLiteral("SELECT SERVERPROPERTY('Edition') AS Edicion"), QStringLiteral("Edicion"))
      .contains(QStringLiteral("azure"), Qt::CaseInsensitive);
}
}  // namespace

QString ReglasVentanaPrincipal::TextoConexion(clsDB* db, clsEstacionDeTrabajo* estacion, const QString& usuario) {
  if (!db) return usuario.toUpper();
  const QString servidor = primerTexto(*db, consultaNombreServidor(*db), QStringLiteral("Nombre"));
  // Stops before the workstation and edition checks, which mean nothing without a server name.
  if (servidor.isEmpty()) return usuario.toUpper();
  const bool local = estacion ? estacion->EsServidorSQLLocal(false) : InstanciaDB::EsServidorBaseDatos(*db, false);
  const QString equipo = estacion ? estacion->NombreEquipo() : InstanciaDB::NombreEquipoLocal();
  return TextoConexion(usuario, servidor, local, equipo, esSQLAzure(*db));
}

int ReglasVentanaPrincipal::MascaraModificadores(bool shift, bool control, bool alt) {
  // Each key has its own bit, so combinations add up: Shift with Control is 1 + 2 = 3, and all
  // three keys give 7.
  return (shift ? 1 : 0) | (control ? 2 : 0) | (alt ? 4 : 0);
}

int ReglasVentanaPrincipal::LeerCombinacionControl(clsDB* db) {
  int mascara = 2;
  if (!db) return mascara;
  const auto activa = [db](const QString& variable) {
    qint32 tipo = 0, largo = 0;
    QString texto;
    // A variable counts only when it can be read and its numeric value is not zero, so a missing
    // one leaves its key out.
    return db->Get_Variable(variable, tipo, texto, largo) && largo != 0;
  };
  if (activa(kVariableControlShift)) mascara |= 1;
  if (activa(kVariableControlAlt)) mascara |= 4;
  return mascara;
}

qint32 ReglasVentanaPrincipal::ComandoTeclaFuncion(int numero) {
  switch (numero) {
    case 2: return 20001;
    case 3: return 20019;
    case 4: return 25009;
    case 5: return 20035;
    case 6: return 20061;
    case 7: return 20057;
    // This value is -1, which no row of the command table has; a caller must handle it before
    // looking the command up.
    case 8: return kReiniciarSesion;
    case 9: return 20045;
    case 10: return 20033;
    case 11: return 20069;
    case 12: return 20071;
    default: return 0;
  }
}

// Works in two passes: it first collects the commands the ribbon's table marks as needing no
// check, then visits the built ribbon and asks the right for those that the command table guards.
void ReglasVentanaPrincipal::AjustarDisponibilidad(CintaCompleta& cinta, const std::function<bool(qint32, const QString&)>& permiso) {
  std::set<qint32> sinDerechoEnCinta;
  for (const auto& p : TablaCinta::pestanas())
    for (const auto& g : p.grupos)
      for (const auto& b : g.botones)
        if (!b.verificarPermiso) sinDerechoEnCinta.insert(b.comando);
  for (auto& p : cinta.pestanas)
    for (auto& g : p.grupos)
      for (auto& b : g.botones) {
        if (b.categoria != QLatin1String("VELMORA") || !sinDerechoEnCinta.count(b.comando)) continue;
        const TablaComandos::Fila* fila = TablaComandos::buscar(b.comando);
        // Commands without a row, or whose row asks no right, keep the availability they came
        // with.
        if (!fila || fila->derecho == TablaComandos::Derecho::Ninguno) continue;
        // This can only take availability away: a button already unavailable stays so, and its
        // right is not even asked. The row's module goes along because rights are kept per module.
        b.disponible = b.disponible && permiso(b.comando, QString::fromLatin1(fila->modulo));
      }
}
