/*
 * Loads, edits and stores the stamping providers of one company and branch. Cargar makes one entry
 * per catalogue provider and lays the MXPAC rows over them; the caller changes the entries in
 * place and sets cambiado, and Guardar writes just the entries so marked. Passwords stay sealed in
 * the private claveAlmacenada, and a new one is sealed only on saving. An entry whose password was
 * in the old cipher is marked as changed by Cargar itself, so the next save converts it.
 */
#include "cfdi/ProveedoresTimbradoCompania.h"

#include "ServiciosSeguridad.h"
#include "cifrado/SecretosInstalacion.h"
#include "cifrado/clsEncriptor.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "opciones/CambioClaveCFDI.h"

namespace {
// Blank text is stored as a NULL of string type and other text is trimmed: "  " gives NULL, " ana
// " gives "ana".
QVariant TextoONulo(const QString& t) {
  return t.trimmed().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t.trimmed());
}
}  // namespace

ProveedoresTimbradoCompania::ProveedoresTimbradoCompania(clsDB& db, QString compania, QString sede,
                                                         std::function<bool()> permitido)
    : db_(db), compania_(std::move(compania)), sede_(std::move(sede)), permitido_(std::move(permitido)) {
  // An empty function would throw when Guardar calls it, so the security service's check takes its
  // place.
  if (!permitido_)
    permitido_ = [] {
      return Servicio<ServiciosSeguridad>()->VerificarPermiso(ControladorImpresoraFiscal::kPermisoMantenimiento,
                                                              QString(), QString(), false, false);
    };
}

std::optional<QString> ProveedoresTimbradoCompania::AbrirClave(const QString& almacenada, bool* antigua) {
  if (antigua) *antigua = false;
  // No stored password gives an empty text, which callers can tell from nullopt, a password that
  // could not be opened.
  if (almacenada.isEmpty()) return QString();
  if (SecretosInstalacion::esSellado(almacenada)) {
    std::optional<QString> plano = SecretosInstalacion::abrir(almacenada);
    // The CSD password as an earlier options window stored it: sealed by
    // the window and sealed again by the branch values.
    if (plano && SecretosInstalacion::esSellado(*plano)) plano = SecretosInstalacion::abrir(*plano);
    return plano;
  }
  QString copia = almacenada;
  bool exito = false;
  const QString plano = clsEncriptor().Decrypt(copia, exito);
  if (!exito) return std::nullopt;
  // Set only after the old cipher succeeded, so a text that opens neither way is not reported as
  // old.
  if (antigua) *antigua = true;
  return plano;
}

bool ProveedoresTimbradoCompania::Cargar(const IMotorTimbrado& motor) {
  entradas_.clear();
  const qint32 n = motor.NumeroPACs();
  for (qint32 i = 1; i <= n; ++i) {
    const auto datos = motor.DatosPAC(i);
    // A number without data is skipped, so an entry's position need not match its number; look
    // entries up with PorNumero.
    if (!datos) continue;
    Entrada e;
    e.numero = i;
    e.datos = *datos;
    e.campos = motor.CamposPAC(i);
    entradas_.append(e);
  }
  clsRecordset rs;
  // If the query fails the entries remain, but with catalogue data only and none of the stored
  // settings.
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM MXPAC WHERE idCompania = ? AND idSedeCompania = ?"),
                        {compania_, sede_}, OpcionesRs{.soloAvance = true, .avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Entrada* e = PorNumero(rs.Entero(QStringLiteral("idPAC")));
    if (!e) continue;
    // An entry without a row keeps its defaults: inactive, with weight 4 and no password.
    e->almacenado = true;
    e->activo = rs.Entero(QStringLiteral("Activo")) != 0;
    e->peso = rs.Entero(QStringLiteral("Peso"));
    e->usuario = rs.Texto(QStringLiteral("Usuario"));
    e->rfcCliente = rs.Texto(QStringLiteral("RFCCliente"));
    e->rfcTI = rs.Texto(QStringLiteral("RFCTI"));
    e->claveAlmacenada = rs.Texto(QStringLiteral("Clave"));
    e->tieneClave = !e->claveAlmacenada.isEmpty();
    bool antigua = false;
    const auto plano = AbrirClave(e->claveAlmacenada, &antigua);
    // An old-cipher password is sealed on the next save.
    e->claveAntigua = antigua && plano.has_value();
    // The new sealed text replaces the old one in memory only; the table changes when Guardar
    // runs. A password that could not be opened keeps its stored text.
    if (e->claveAntigua) e->claveAlmacenada = SecretosInstalacion::sellar(*plano);
    e->cambiado = e->claveAntigua;
  }
  return true;
}

// The pointer leads into entradas_ and must not be used after Cargar, which rebuilds the list.
ProveedoresTimbradoCompania::Entrada* ProveedoresTimbradoCompania::PorNumero(qint32 numero) {
  for (Entrada& e : entradas_)
    if (e.numero == numero) return &e;
  return nullptr;
}

ProveedoresTimbradoCompania::Resultado ProveedoresTimbradoCompania::Guardar(qint32* entradaConError) {
  error_.clear();
  if (!permitido_()) return Resultado::SinPermiso;
  // All changed entries are checked before anything is sealed or written, so one mismatch stops
  // the whole save.
  for (const Entrada& e : entradas_)
    if (e.cambiado && DecidirCambioClaveCFDI(e.claveNueva, e.confirmacion) == CambioClaveCFDI::NoCoinciden) {
      if (entradaConError) *entradaConError = e.numero;
      return Resultado::ClavesNoCoinciden;
    }
  // The sealed texts are made before the transaction opens.
  QList<QString> claves;
  // One text per entry, unchanged ones included, so that claves[i] belongs to entradas_[i] in both
  // loops below. Unless the two boxes ask for a change, the stored text is carried over as it is.
  for (const Entrada& e : entradas_)
    claves << (DecidirCambioClaveCFDI(e.claveNueva, e.confirmacion) == CambioClaveCFDI::Cambiar
                   ? SecretosInstalacion::sellar(e.claveNueva)
                   : e.claveAlmacenada);

  if (!db_.vBeginTrans()) return Resultado::Fallo;
  bool ok = true;
  for (qsizetype i = 0; ok && i < entradas_.size(); ++i) {
    const Entrada& e = entradas_[i];
    if (!e.cambiado) continue;
    const QVariant activo = e.activo ? 1 : 0;
    qint32 filas = 0;
    ok = db_.EjecutarSQLParam(QStringLiteral("UPDATE MXPAC SET Activo = ?, Peso = ?, Usuario = ?, Clave = ?, "
                                             "RFCCliente = ?, RFCTI = ? WHERE idCompania = ? AND "
                                             "idSedeCompania = ? AND idPAC = ?"),
                              &filas,
                              {activo, e.peso, TextoONulo(e.usuario), TextoONulo(claves[i]),
                               TextoONulo(e.rfcCliente), TextoONulo(e.rfcTI), compania_, sede_, e.numero},
                              OpcionesSQL{false});
    // No row matched the update, so the provider has none yet and gets one. The count decides
    // this, not almacenado, which may be out of date by now.
    if (ok && filas == 0)
      ok = db_.EjecutarSQLParam(QStringLiteral("INSERT INTO MXPAC (idCompania, idSedeCompania, idPAC, Activo, Peso, "
                                               "Usuario, Clave, RFCCliente, RFCTI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                nullptr,
                                {compania_, sede_, e.numero, activo, e.peso, TextoONulo(e.usuario),
                                 TextoONulo(claves[i]), TextoONulo(e.rfcCliente), TextoONulo(e.rfcTI)},
                                OpcionesSQL{false});
  }
  // A failed statement or a failed commit undoes every entry. The entries keep their edits and the
  // cambiado mark, so the save can be tried again.
  if (!ok || !db_.vCommitTrans(false)) {
    db_.vRollBackTrans();
    error_ = QStringLiteral("No se pudieron guardar los proveedores de timbrado.");
    return Resultado::Fallo;
  }
  // Stored: the entries start afresh from what is now in the table.
  for (qsizetype i = 0; i < entradas_.size(); ++i) {
    Entrada& e = entradas_[i];
    if (!e.cambiado) continue;
    e.almacenado = true;
    e.claveAlmacenada = claves[i];
    // The typed password is dropped from memory below; from here on only its sealed form and this
    // flag remain.
    e.tieneClave = !claves[i].isEmpty();
    e.claveAntigua = false;
    e.claveNueva.clear();
    e.confirmacion.clear();
    e.cambiado = false;
  }
  return Resultado::Guardado;
}
