/*
 * Keeps the company and branch record the process works in and fills it from the selection window.
 * The long SeleccionarCompania does the choosing; the short overload, the inventory variant and
 * the session start pass through it, and it replaces the current record only when more than the
 * code is wanted. After the login, SeleccionarCompaniaSesion repeats the choice, with the
 * first-company wizard or the company card in between, until the list has an entry or the session
 * is refused. The per-branch values live in ValoresCompaniaSede, with secret text sealed on
 * writing and opened on reading.
 */
#include "companias/Compania.h"

#include <QCoreApplication>
#include <QFile>

#include "IImpuesto.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "archivos/FileTool.h"
#include "arranque/LineaComandos.h"
#include "cambios/UsuarioActual.h"
#include "cifrado/SecretosInstalacion.h"
#include "companias/PaisesCompania.h"
#include "companias/PrimeraCompania.h"
#include "companias/SeleccionCompaniaSinVentana.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ServicioVecino.h"
#include "ServiciosAplicacion.h"
#include "ServiciosBancos.h"
#include "ServiciosFichas.h"
#include "ServiciosInventario.h"
#include "ServiciosSeguridad.h"

namespace {
const QString kDEF = QStringLiteral("DEF");
constexpr qint32 kFichaCompanias = 46;
// Stored as Tipo whenever a file supplies the value, whatever type the caller passed.
constexpr qint32 kTipoBinario = 3;

QString producto() { return QCoreApplication::applicationName(); }

// A batch or background instance takes the first entry without asking; the
// shell start is a person's start.
bool esEjecucionDeFondo() {
  // The whole trimmed line is compared, so "/shell" followed by another argument already counts as
  // a background run, as does any other text.
  const QString linea = LineaComandos::actual().lineaCruda().trimmed();
  return !linea.isEmpty() && linea.compare(QStringLiteral("/shell"), Qt::CaseInsensitive) != 0;
}

// Empty text is stored as NULL; the null keeps the string type so the bound parameter has one.
QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }
}  // namespace

// Writing and reading both ask here, so a variable added to this test is sealed by
// EstablecerValorSede and opened by ValorSede without further changes.
bool Compania::EsValorSecreto(const QString& idVariable) {
  return idVariable.compare(QStringLiteral("CFDI_PWKEY"), Qt::CaseInsensitive) == 0;
}

// Only a reference is kept: the database object must outlive this one.
Compania::Compania(clsDB& db) : db_(db) {}

// ------------------------------------------------------------------ record

QString Compania::NombreDe(const typeDatosCompania& d) {
  if (d.SedeDescripcion.isEmpty()) return d.Descripcion;
  return d.Descripcion + QStringLiteral(" (") + d.SedeDescripcion + QStringLiteral(")");
}

// Only the ends are trimmed: with "A", an empty second line and "C" the result keeps two blanks
// between A and C.
QString Compania::PieDocumentoDe(const typeDatosCompania& d) {
  return (d.PieDoc.L1 + u' ' + d.PieDoc.L2 + u' ' + d.PieDoc.L3).trimmed();
}

bool Compania::EsVenezuela() const { return actual_.idPais.toLower() == u"ve"; }

bool Compania::EsMexico() const { return actual_.idPais.compare(QStringLiteral("mx"), Qt::CaseInsensitive) == 0; }

QString Compania::EtiquetaIdentificacionFiscal() const {
  return PaisesCompania::EtiquetaIdentificacionFiscal(actual_.idPais);
}

qint16 Compania::LongitudIdentificacionFiscal() const {
  return PaisesCompania::LongitudIdentificacionFiscal(actual_.idPais);
}

// ------------------------------------------------------------------ choice

std::unique_ptr<IVentanaSeleccionarCompania> Compania::crearVentanaSeleccion() const {
  // A missing factory and one that returns null end the same way, so callers can use the window
  // without checking the pointer.
  if (fabricaSeleccion_)
    if (auto v = fabricaSeleccion_()) return v;
  return std::make_unique<SeleccionCompaniaSinVentana>();
}

QString Compania::SeleccionarCompania(bool& seAcepto, bool botonCancelar, bool soloDevolverCodigo, clsDB* db,
                                      const QString& companiaFija, QString& codigoSede, QString& inventario,
                                      const QString& filtroInventario) {
  // The caller's database is used only to fill the list; the steps after the choice do not receive
  // it.
  clsDB& base = db ? *db : db_;
  auto ventana = crearVentanaSeleccion();
  // A list that could not be filled chooses nothing.
  if (!ventana->Local_LlenarForm(base, QString(), filtroInventario)) {
    seAcepto = false;
    return {};
  }
  // Both values are stored before the empty-list exit, because SeleccionarCompaniaSesion reads
  // them afterwards to tell whether there was an entry and, if not, whether the user's restriction
  // was in force.
  numeroCompanias_ = ventana->NumeroCompanias();
  restriccion_ = ventana->RestriccionCompaniaActivada();
  if (numeroCompanias_ < 1) return {};

  if (!companiaFija.isEmpty()) {
    // A fixed branch bypasses the window and the cancel rule, so acceptance has to be set here by
    // hand.
    if (!ventana->FijarCompania(companiaFija, codigoSede)) return {};
    seAcepto = true;
  } else {
    ventana->HabilitarCancelar(botonCancelar);
    // With one entry there is nothing to ask, and in a background run there is nobody to answer;
    // the entry the list has highlighted is then read below.
    if (numeroCompanias_ == 1 || esEjecucionDeFondo()) {
      seAcepto = true;
    } else {
      // Without a cancel button, closing the window takes the highlighted entry.
      const bool acepto = ventana->MostrarModal();
      // Closing the window gives acepto false: with a cancel button that is a refusal, without one
      // it still counts as accepted.
      seAcepto = acepto || !botonCancelar;
    }
  }
  if (!seAcepto) return {};

  const typeDatosCompania elegida = ventana->CompaniaSeleccionada();
  if (elegida.idCompania.isEmpty()) {
    // Nothing highlighted: nothing is chosen.
    seAcepto = false;
    return {};
  }
  codigoSede = elegida.idCompaniaSede;
  inventario = elegida.Inv;
  // A caller that wants only the code leaves the record, the withholding flag and the company
  // currency as they were; the branch and inventory outputs are filled either way.
  if (!soloDevolverCodigo) {
    actual_ = elegida;
    // Taken from the list's record here; LeerRetieneIVAAProveedores reads the same flag again from
    // the table when it may have changed.
    retieneIVA_ = elegida.RetieneIVA1;
    Servicio<ServiciosInventario>()->CrearDepositosPredeterminados(elegida.Inv);
    Core::RefrescarMonedaCompania();
  }
  return elegida.idCompania;
}

QString Compania::SeleccionarCompania(bool& seAcepto, bool botonCancelar, bool soloDevolverCodigo,
                                      const QString& companiaFija, QString& codigoSede) {
  // The inventory is received only because the long form requires it, and is dropped.
  QString inventario;
  return SeleccionarCompania(seAcepto, botonCancelar, soloDevolverCodigo, nullptr, companiaFija, codigoSede,
                             inventario, QString());
}

QString Compania::SeleccionarCompaniaInventario(bool& seAcepto, bool botonCancelar, bool soloDevolverCodigo,
                                                const QString& companiaFija, QString& codigoSede, QString& inventario,
                                                const QString& filtroInventario) {
  return SeleccionarCompania(seAcepto, botonCancelar, soloDevolverCodigo, nullptr, companiaFija, codigoSede,
                             inventario, filtroInventario);
}

// The outputs are discarded: the session needs only the new current record and numeroCompanias_.
// There is no cancel button, so closing the window keeps the highlighted company.
void Compania::elegirParaSesion() {
  bool seAcepto = true;
  QString sede;
  QString inventario;
  SeleccionarCompania(seAcepto, false, false, nullptr, QString(), sede, inventario, QString());
}

// The answers are copied only after the window was accepted; on a cancelled wizard they stay
// untouched. The password-only run passes null because it has no company to register.
bool Compania::ejecutarAsistente(bool soloClave, RespuestasPrimeraCompania* respuestas) {
  if (!fabricaAsistente_) return ServicioVecino::avisarNoDisponible(QStringLiteral("El asistente de la primera compañía"));
  auto ventana = fabricaAsistente_(db_, soloClave);
  if (!ventana || !ventana->MostrarModal()) return false;
  if (respuestas) *respuestas = ventana->Respuestas();
  return true;
}

bool Compania::SeleccionarCompaniaSesion(bool permitirPrimeraCompania) {
  const QString usuario = UsuarioActual::nombre();
  // DEF is treated apart twice: it may set up the first company without permitirPrimeraCompania,
  // and it must have a password before choosing. That early password step is skipped while the
  // first company is still to be created, since the full wizard asks for the password as well.
  const bool esDEF = usuario.compare(kDEF, Qt::CaseInsensitive) == 0;

  // The master user works with a password from the very first session.
  if (esDEF && !Servicio<ServiciosSeguridad>()->UsuarioTieneClave(kDEF) && !PrimeraCompania::Necesaria(db_) &&
      !ejecutarAsistente(true, nullptr))
    return false;

  elegirParaSesion();
  // Each turn offers a remedy and runs the selection again. A cancelled wizard or an unchanged
  // company card leaves the count at zero, so the question returns until an entry appears or the
  // user declines.
  while (numeroCompanias_ < 1) {
    // Checked before any remedy: an empty restricted list speaks of this user's access, not of
    // missing companies, so creating one would be no answer.
    if (restriccion_) {
      ServicioMensajes::MsgBox(QStringLiteral("Este usuario ") + usuario.toUpper() +
                                   QStringLiteral(" no tiene acceso a ninguna compañía activa"),
                               vb::Exclamation, producto());
      return false;
    }
    if (!esDEF && !permitirPrimeraCompania) {
      ServicioMensajes::MsgBox(Core::CargarTextoRecurso(37080, producto()), vb::Exclamation, producto());
      return false;
    }
    const int r = ServicioMensajes::MsgBox(
        Core::CargarTextoRecurso(37078, producto()) + u'\n' + Core::CargarTextoRecurso(37079, producto()),
        vb::OKCancel | vb::Information, producto());
    if (r != vb::OK) return false;

    // Asked again on every turn, because the previous one may have registered the company and left
    // only the choice to be made.
    if (PrimeraCompania::Necesaria(db_)) {
      RespuestasPrimeraCompania respuestas;
      if (ejecutarAsistente(false, &respuestas) && PrimeraCompania::Registrar(db_, respuestas)) {
        // The tax engine was read before the first company wrote its rates.
        if (const Aplicacion* app = AplicacionActual::get())
          if (IImpuesto* impuestos = app->clsImpuesto()) impuestos->Recargar();
      }
    } else {
      // Companies exist but none can be chosen (all inactive): the card
      // lets the user put one back to work.
      PeticionFicha ficha;
      ficha.numero = kFichaCompanias;
      ficha.extra1 = true;
      Servicio<ServiciosFichas>()->AbrirFichaPorNumero(ficha);
    }
    // Only a new selection refreshes numeroCompanias_, the value the loop tests, so it runs
    // whatever the wizard or the card achieved.
    elegirParaSesion();
    // The bank accounts follow only where the banks are installed: nobody
    // asked for them here, so their absence is not worth a word.
    if (numeroCompanias_ >= 1 && RegistroServicios::Instalado<ServiciosBancos>()) Core::MostrarBancosCompania(true);
  }
  return true;
}

// ------------------------------------------------------------------ other questions

void Compania::LeerRetieneIVAAProveedores() {
  const clsSQLSyntaxEngine& sql = db_.Sintaxis();
  // The flag is the existence of a row matching both the code and the true value, so a code with
  // no row in Companias gives false.
  retieneIVA_ = db_.HayRegistrosSQL(QStringLiteral("SELECT idCompania FROM Companias WHERE idCompania = ") +
                                    sql.Strg(actual_.idCompania) + QStringLiteral(" AND RetieneIVAAProveedores = ") +
                                    sql.sTrue());
}

bool Compania::HayOtrasCompaniasActivas() {
  const clsSQLSyntaxEngine& sql = db_.Sintaxis();
  // An empty current code is a code of nothing: every active company is another.
  return db_.HayRegistrosSQL(sql.LimitarRegistrosSQL(
      1, QStringLiteral("SELECT idCompania FROM Companias WHERE Activo = ") + sql.sTrue() +
             QStringLiteral(" AND idCompania <> ") + sql.Strg(actual_.idCompania, false)));
}

bool Compania::IncluirTodasLasCompanias() {
  // With no other active company the question is not shown and the answer is no. The second button
  // is the default, so pressing Enter also leaves the others out.
  if (!HayOtrasCompaniasActivas()) return false;
  return ServicioMensajes::MsgBox(QStringLiteral("¿Desea incluir a todas las compañías?"),
                                  vb::YesNo | vb::Question | vb::DefaultButton2, producto()) == vb::Yes;
}

// ------------------------------------------------------------------ per-branch values

bool Compania::EstablecerValorSede(const QString& idVariable, qint32 tipo, const QString& valorTexto,
                                   qint32 valorLargo, const QString& rutaArchivo, QString& idCompania,
                                   QString& idSedeCompania) {
  // One missing code replaces both: company "A" without a branch becomes the current company and
  // its current branch, not a branch of "A". The parameters are references, so the caller learns
  // where the value went.
  if (idCompania.isEmpty() || idSedeCompania.isEmpty()) {
    idCompania = actual_.idCompania;
    idSedeCompania = actual_.idCompaniaSede;
  }
  // The file is read before anything is touched, so a file that cannot be
  // read leaves the stored value as it was.
  QVariant binario(QMetaType::fromType<QByteArray>());
  if (!rutaArchivo.isEmpty()) {
    QFile f(rutaArchivo);
    if (!f.open(QIODevice::ReadOnly)) {
      ServicioMensajes::MsgBox(QStringLiteral("No se puede leer el archivo ") + rutaArchivo + QStringLiteral(": ") +
                                   f.errorString(),
                               vb::Exclamation, QStringLiteral("Error"));
      return false;
    }
    binario = f.readAll();
    // The text and the number are still stored in the same row beside the binary.
    tipo = kTipoBinario;
  }
  QString texto = valorTexto;
  // Sealing works on a copy, and an empty secret is not sealed, so it ends as NULL like other
  // empty text.
  if (EsValorSecreto(idVariable) && !texto.isEmpty()) texto = SecretosInstalacion::sellar(texto);

  const clsSQLSyntaxEngine& sql = db_.Sintaxis();
  // The old row is deleted and the new one inserted as a unit, which keeps one row per company,
  // branch and variable. Without the transaction a failed insert would lose the previous value.
  if (!db_.vBeginTrans()) return false;
  const bool ok =
      db_.EjecutarSQL(QStringLiteral("DELETE FROM ValoresCompaniaSede WHERE idCompania = ") + sql.Strg(idCompania) +
                      QStringLiteral(" AND idSedeCompania=") + sql.Strg(idSedeCompania) +
                      QStringLiteral(" AND idVariable = ") + sql.Strg(idVariable)) &&
      db_.EjecutarSQLParam(QStringLiteral("INSERT INTO ValoresCompaniaSede (idCompania, idSedeCompania, idVariable, "
                                          "Tipo, ValorTexto, ValorLargo, ValorBinario) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           nullptr,
                           {idCompania, idSedeCompania, idVariable, tipo, textoONulo(texto), valorLargo, binario});
  if (!ok) {
    db_.vRollBackTrans();
    return false;
  }
  // A commit that fails is reported as false too, so true means the new value was committed.
  return db_.vCommitTrans();
}

bool Compania::ValorSede(const QString& idVariable, qint32& tipo, QString& valorTexto, qint32& valorLargo,
                         QString& rutaArchivo, QString idCompania, QString idSedeCompania) {
  // Same rule as in EstablecerValorSede, but on copies: the caller does not see the codes used.
  if (idCompania.isEmpty() || idSedeCompania.isEmpty()) {
    idCompania = actual_.idCompania;
    idSedeCompania = actual_.idCompaniaSede;
  }
  // Cleared before the first exit and filled only once nothing more can fail, so a false return
  // leaves zeros and empty strings instead of a previous value.
  tipo = 0;
  valorLargo = 0;
  valorTexto.clear();
  rutaArchivo.clear();
  if (!db_.EstaAbierta()) return false;

  const clsSQLSyntaxEngine& sql = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT * FROM ValoresCompaniaSede WHERE idVariable=") + sql.Strg(idVariable) +
                           QStringLiteral(" and idCompania=") + sql.Strg(idCompania) +
                           QStringLiteral(" AND idSedeCompania = ") + sql.Strg(idSedeCompania)) ||
      rs.Eof())
    return false;

  QString texto = rs.Texto(QStringLiteral("ValorTexto"));
  // A secret that was stored without a seal is handed out as it is.
  if (EsValorSecreto(idVariable) && SecretosInstalacion::esSellado(texto)) {
    const auto abierto = SecretosInstalacion::abrir(texto);
    // Sealed with another installation's key: unreadable here.
    if (!abierto) return false;
    texto = *abierto;
  }
  // The binary is handed over as a new temporary file whose path the caller receives; nothing here
  // deletes it after a successful return. A copy that fails is removed at once and its path is not
  // given out.
  if (!rs.EsNulo(QStringLiteral("ValorBinario"))) {
    QString ruta;
    if (!FileTool().NombreNuevoArchivoTemporal(ruta)) return false;
    if (!db_.BLOB_a_Archivo(rs, QStringLiteral("ValorBinario"), ruta)) {
      QFile::remove(ruta);
      return false;
    }
    rutaArchivo = ruta;
  }
  tipo = rs.Entero(QStringLiteral("Tipo"));
  valorTexto = texto;
  valorLargo = rs.Entero(QStringLiteral("ValorLargo"));
  return true;
}
