#include "opciones/clsOpcionManager.h"

#include <utility>

#include "archivos/FileTool.h"
#include "cifrado/SecretosInstalacion.h"
#include "cifrado/clsEncriptor.h"
#include "clsZelVuzazir.h"
#include "errores/ErrorVB.h"
#include "mensajes/ServicioMensajes.h"
#include "opciones/OpcionesSistema.h"
#include "registro/ValorAusente.h"
#include "registro/ValorVB.h"
#include "registro/ZelC_FuncionesRegistro.h"

const QString clsOpcionManager::kModuloSistema = QStringLiteral("VELMORA");

clsOpcionManager::clsOpcionManager(clsZelVuzazir& zel)
    : zel_(zel), compania_(FileTool::kCompaniaPredeterminada), producto_(FileTool::kProductoPredeterminado) {
  ImportadorRegDat importador(zel_, compania_, producto_);
  resultadoRegDat_ = importador.importarSiCorresponde();
  avisosRegDat_ = importador.avisos();

  for (const OpcionesSistema::Definicion& d : OpcionesSistema::definiciones())
    registrar({kModuloSistema, ClaveSistema(d.numero), d.nombre, d.seccion, d.defecto, d.defecto, d.tipo, false, d.enc});
  CargarOpciones();
}

clsOpcionManager::~clsOpcionManager() {
  try {
    LoopGuardarOpciones();
  } catch (...) {
    // Shut-down goes on; what could not be saved stays as it was.
  }
}

QString clsOpcionManager::ClaveModulo(const QString& Modulo, const QString& Clave) {
  return Modulo + QLatin1Char('_') + Clave;
}

QString clsOpcionManager::ClaveSistema(int indice) { return ClaveModulo(kModuloSistema, QString::number(indice)); }

const typeOpcion* clsOpcionManager::Opcion(const QString& Clave) const {
  const auto it = indice_.constFind(Clave.toCaseFolded());
  return it == indice_.constEnd() ? nullptr : &opciones_[*it];
}

typeOpcion& clsOpcionManager::buscar(const QString& clave) {
  const auto it = indice_.constFind(clave.toCaseFolded());
  if (it == indice_.constEnd())
    throw ErrorVB(kErrorClaveDesconocida, QStringLiteral("clsOpcionManager"),
                  QStringLiteral("Invalid procedure call or argument"));
  return opciones_[*it];
}

void clsOpcionManager::registrar(typeOpcion r) {
  const QString k = r.Clave.toCaseFolded();
  if (indice_.contains(k)) return;  // the first registration stays in force
  indice_.insert(k, opciones_.size());
  opciones_.push_back(std::move(r));
}

QString clsOpcionManager::rutaDe(const typeOpcion& r) const {
  const QString seccion =
      r.Modulo == kModuloSistema ? r.tpOpcionSubClave : r.Modulo + QLatin1Char('\\') + r.tpOpcionSubClave;
  return ZelC_FuncionesRegistro::RutaClave(compania_, producto_, seccion);
}

bool clsOpcionManager::escribir(const typeOpcion& r, const QVariant& valor) {
  const auto t = ValorVB::aTexto(valor);
  if (!t) return false;
  QString texto = *t;
  if (r.tpOpcionEnc) {
    texto = SecretosInstalacion::sellar(texto);
    if (texto.isEmpty()) return false;  // no installation key: never store it readable instead
  }
  return zel_.RegTool5_UpdateKey(HKEY_LOCAL_MACHINE, rutaDe(r), r.tpOpcionDescripcion, texto, false, REG_SZ);
}

bool clsOpcionManager::leer(typeOpcion& r) {
  QVariant leido = ValorAusente::marcador();
  zel_.RegTool5_GetKeyValue(HKEY_LOCAL_MACHINE, rutaDe(r), r.tpOpcionDescripcion, leido);
  // Memory now holds what the registry holds.
  r.toOpcionActualizar = false;
  if (ValorAusente::es(leido)) {
    r.tpOpcionValor = r.tpOpcionDefecto;
    return true;
  }
  QString texto = ValorVB::aTexto(leido).value_or(QString());
  if (r.tpOpcionEnc) texto = abrirSecreto(r, texto);
  if (r.tpOpcionTipo == eCadena) {
    r.tpOpcionValor = texto;
  } else {
    // Beyond 32 bits counts as not a number: a damaged value must not stop
    // the program from starting.
    const auto n = texto.trimmed().isEmpty() ? std::nullopt : ValorVB::aEntero32(texto);
    r.tpOpcionValor = n ? QVariant(*n) : r.tpOpcionDefecto;
  }
  return true;
}

QString clsOpcionManager::abrirSecreto(typeOpcion& r, const QString& guardado) {
  if (guardado.isEmpty()) return QString();
  if (SecretosInstalacion::esSellado(guardado)) return SecretosInstalacion::abrir(guardado).value_or(QString());

  // Written by an older installation in the reversible cipher: seal it now,
  // or at the next save when the registry cannot be written at the moment.
  QString copia = guardado;
  bool exito = false;
  const QString plano = clsEncriptor().Decrypt(copia, exito);
  if (exito && !escribir(r, plano)) {
    r.toOpcionActualizar = true;
    guardarAlFinal_ = true;
  }
  return plano;
}

bool clsOpcionManager::pasoSet(const QString& clave, const QVariant& valor, bool enVivo) {
  typeOpcion& r = buscar(clave);
  if (enVivo) {
    if (!escribir(r, valor)) return false;
    r.tpOpcionValor = valor;
    r.toOpcionActualizar = false;
    return true;
  }
  r.tpOpcionValor = valor;
  r.toOpcionActualizar = true;
  guardarAlFinal_ = true;
  return true;
}

bool clsOpcionManager::pasoGet(const QString& clave, QString& valorString, QVariant& valorNumerico, bool enVivo) {
  typeOpcion& r = buscar(clave);
  const bool resultado = enVivo ? leer(r) : true;
  if (r.tpOpcionTipo == eCadena)
    valorString = ValorVB::aTexto(r.tpOpcionValor).value_or(QString());
  else
    valorNumerico = ValorVB::aNumero(r.tpOpcionValor) ? r.tpOpcionValor : QVariant(0);
  return resultado;
}

bool clsOpcionManager::SetOpcionA(enumIndiceOpcionesSistema indice, const QVariant& Valor, bool EnVivo) {
  return pasoSet(ClaveSistema(indice), Valor, EnVivo);
}

bool clsOpcionManager::GetOpcionA(enumIndiceOpcionesSistema Clave, QString& ValorString, QVariant& ValorNumerico,
                                  bool EnVivo) {
  return pasoGet(ClaveSistema(Clave), ValorString, ValorNumerico, EnVivo);
}

bool clsOpcionManager::SetOpcionModulo(const QString& Modulo, const QString& Clave, const QVariant& Valor,
                                       bool EnVivo) {
  return pasoSet(ClaveModulo(Modulo, Clave), Valor, EnVivo);
}

bool clsOpcionManager::GetOpcionModulo(const QString& Modulo, const QString& Clave, QString& ValorString,
                                       QVariant& ValorNumerico, bool EnVivo) {
  return pasoGet(ClaveModulo(Modulo, Clave), ValorString, ValorNumerico, EnVivo);
}

void clsOpcionManager::RegistrarOpcion_Modulo(const QString& Modulo, const QString& ClaveOpcion,
                                              const QString& OpcionDescripcion, const QString& OpcionSubClave,
                                              enumTipoDatos OpcionTipo, QVariant& OpcionValor, bool Enc) {
  // An empty owner or "VELMORA" would take the place of a system option: no
  // record is added, and the read below finds none under that key.
  const QString duenno = Modulo.isEmpty() ? kModuloSistema : Modulo;
  if (duenno != kModuloSistema)
    registrar({duenno, ClaveModulo(duenno, ClaveOpcion), OpcionDescripcion, OpcionSubClave, OpcionValor,
               OpcionValor, OpcionTipo, false, Enc});

  const QString clave = ClaveModulo(Modulo, ClaveOpcion);
  QString s;
  QVariant n;
  pasoGet(clave, s, n, true);
  const typeOpcion& r = buscar(clave);
  if (OpcionTipo != eCadena)
    OpcionValor = ValorVB::aEntero32(r.tpOpcionValor).value_or(0);
  else
    OpcionValor = ValorVB::aTexto(r.tpOpcionValor).value_or(QString());
}

void clsOpcionManager::CargarOpciones(const QString& Modulo) {
  QString s;
  QVariant n;
  for (std::size_t i = 0; i < opciones_.size(); ++i) {
    const typeOpcion& r = opciones_[i];
    if (r.tpOpcionDescripcion.isEmpty()) continue;
    if (!Modulo.isEmpty() && r.Modulo != Modulo) continue;
    pasoGet(r.Clave, s, n, true);
  }
}

void clsOpcionManager::actualizarPendiente() {
  guardarAlFinal_ = false;
  for (const typeOpcion& r : opciones_)
    if (r.toOpcionActualizar && !r.tpOpcionDescripcion.isEmpty()) guardarAlFinal_ = true;
}

bool clsOpcionManager::GuardarOpciones(bool EnVivo, bool TodasLasOpciones, const QString& Modulo) {
  if (!EnVivo && !guardarAlFinal_) return true;

  // The program has been used on this computer.
  const QString claveUtilizado = ClaveSistema(eUtilizado);
  if (ValorVB::aEntero32(buscar(claveUtilizado).tpOpcionValor) != 1) pasoSet(claveUtilizado, 1, false);

  // Only what changed is written, and only its mark is cleared: another
  // process may have saved other options since this one read them, and the
  // options of other owners stay due when one owner saves.
  bool todoEscrito = true;
  for (typeOpcion& r : opciones_) {
    if (r.tpOpcionDescripcion.isEmpty()) continue;
    if (!Modulo.isEmpty() && r.Modulo != Modulo) continue;
    if (!TodasLasOpciones && !r.toOpcionActualizar) continue;
    if (escribir(r, r.tpOpcionValor))
      r.toOpcionActualizar = false;
    else
      todoEscrito = false;
  }
  actualizarPendiente();
  return todoEscrito;
}

void clsOpcionManager::LoopGuardarOpciones(const QString& Modulo) {
  while (!GuardarOpciones(false, false, Modulo)) {
    if (ServicioMensajes::MsgBox(zel_.LRS(kCadenaReintentarGuardar), vb::YesNo | vb::Exclamation, producto_) !=
        vb::Yes)
      break;
  }
}

QString clsOpcionManager::TextoOpcion(enumIndiceOpcionesSistema indice, bool EnVivo) {
  QString s;
  QVariant n;
  pasoGet(ClaveSistema(indice), s, n, EnVivo);
  return ValorVB::aTexto(buscar(ClaveSistema(indice)).tpOpcionValor).value_or(QString());
}

qint32 clsOpcionManager::NumeroOpcion(enumIndiceOpcionesSistema indice, bool EnVivo) {
  QString s;
  QVariant n;
  pasoGet(ClaveSistema(indice), s, n, EnVivo);
  return ValorVB::aEntero32(buscar(ClaveSistema(indice)).tpOpcionValor).value_or(0);
}

QString clsOpcionManager::CadenaConexionDatabase(bool EnVivo) { return TextoOpcion(eCadenaConexionDatabase, EnVivo); }

bool clsOpcionManager::GuardarCadenaConexionDatabase(const QString& Cadena) {
  return SetOpcionA(eCadenaConexionDatabase, Cadena, true);
}

void clsOpcionManager::GuardarOpcionConexion(int numeroOpcion, const QString& valor) {
  if (numeroOpcion == kOpcionCadenaConexion) GuardarCadenaConexionDatabase(valor);
  else if (numeroOpcion == kOpcionCatalogo) GuardarDatabaseDataSource(valor);
}

QString clsOpcionManager::DatabaseDataSource(bool EnVivo) { return TextoOpcion(eDatabaseDataSource, EnVivo); }

bool clsOpcionManager::GuardarDatabaseDataSource(const QString& Catalogo) {
  return SetOpcionA(eDatabaseDataSource, Catalogo, true);
}
