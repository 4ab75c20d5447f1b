#include "registro/cRegistry.h"

#include <QProcessEnvironment>
#include <QSysInfo>

#include <limits>
#include <optional>

#include "errores/ErrorVB.h"
#include "registro/AlmacenRegistro.h"
#include "registro/NodoRegistro.h"
#include "registro/ValorVB.h"

namespace {
// A whole number that a double-word value can hold: the integer kinds whose
// value fits in 32 bits (unsigned ones keep their bits). Booleans, characters
// and floating-point numbers are not whole numbers here.
std::optional<qint32> doblepalabra(const QVariant& v) {
  switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort: return v.toInt();
    case QMetaType::UInt: return static_cast<qint32>(v.toUInt());
    case QMetaType::Long:
    case QMetaType::LongLong: {
      const qint64 n = v.toLongLong();
      if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<quint32>::max()) return std::nullopt;
      return static_cast<qint32>(static_cast<quint32>(n));
    }
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
      const quint64 n = v.toULongLong();
      if (n > std::numeric_limits<quint32>::max()) return std::nullopt;
      return static_cast<qint32>(static_cast<quint32>(n));
    }
    default: return std::nullopt;
  }
}

QString variableDeEntorno(const QString& nombre, bool& hay) {
  hay = qEnvironmentVariableIsSet(nombre.toLocal8Bit().constData());
  if (hay) return qEnvironmentVariable(nombre.toLocal8Bit().constData());
  // Names in stored settings were written for a system whose variables are
  // not case-sensitive.
  const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString& k : env.keys()) {
    if (k.compare(nombre, Qt::CaseInsensitive) == 0) {
      hay = true;
      return env.value(k);
    }
  }
  return QString();
}
}  // namespace

QString cRegistry::fuente() { return QStringLiteral("Zel_Vuzazir.cRegistry"); }

void cRegistry::lanzar(int numero, const QString& descripcion) const { throw ErrorVB(numero, fuente(), descripcion); }

void cRegistry::setMachine(const QString& sMachine) {
  if (sMachine.size() < 3) machine_.clear();
  else if (sMachine.startsWith(QLatin1String("\\\\"))) machine_ = sMachine;
  else machine_ = QStringLiteral("\\\\") + sMachine;
}

bool cRegistry::esEsteEquipo() const {
  if (machine_.isEmpty()) return true;
  const QString nombre = machine_.mid(2);
  return nombre == QLatin1String(".") || nombre.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
         nombre.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

QString cRegistry::ExpandEnvironment(const QString& texto) {
  QString r;
  qsizetype i = 0;
  while (i < texto.size()) {
    const qsizetype a = texto.indexOf(QLatin1Char('%'), i);
    if (a < 0) break;
    const qsizetype b = texto.indexOf(QLatin1Char('%'), a + 1);
    if (b < 0) break;
    r += texto.mid(i, a - i);
    bool hay = false;
    const QString nombre = texto.mid(a + 1, b - a - 1);
    const QString valor = nombre.isEmpty() ? QString() : variableDeEntorno(nombre, hay);
    if (hay) {
      r += valor;
      i = b + 1;
    } else {
      // An unknown name stays as written; its closing "%" may open the next.
      r += texto.mid(a, b - a);
      i = b;
    }
  }
  r += texto.mid(i);
  return r;
}

bool cRegistry::KeyExists() const {
  if (AlmacenRegistro::archivo(classKey_).isEmpty()) return false;
  AlmacenRegistro::Arbol arbol;
  AlmacenRegistro::leer(classKey_, arbol);
  return arbol->buscar(AlmacenRegistro::partes(sectionKey_)) != nullptr;
}

bool cRegistry::CreateKey() {
  const QStringList partes = AlmacenRegistro::partes(sectionKey_);
  const bool ok = AlmacenRegistro::modificar(classKey_, [&](NodoRegistro& arbol) {
    if (arbol.buscar(partes)) return false;
    arbol.crear(partes);
    return true;
  });
  if (!ok) lanzar(kErrorRegistro, QStringLiteral("Failed to create registry Key: '") + sectionKey_);
  return true;
}

bool cRegistry::DeleteKey() {
  const QStringList partes = AlmacenRegistro::partes(sectionKey_);
  bool borrada = false;
  const bool ok = !partes.isEmpty() && AlmacenRegistro::modificar(classKey_, [&](NodoRegistro& arbol) {
    NodoRegistro* padre = arbol.buscar(partes.mid(0, partes.size() - 1));
    const NodoRegistro* clave = padre ? padre->buscar({partes.last()}) : nullptr;
    if (!clave || !clave->claves().empty()) return false;
    borrada = padre->quitarClave(partes.last());
    return borrada;
  });
  if (!ok || !borrada)
    lanzar(kErrorRegistro, QStringLiteral("Failed to delete registry Key: '%1',Section: '%2").arg(classKey_).arg(sectionKey_));
  return true;
}

bool cRegistry::DeleteValue() {
  const QStringList partes = AlmacenRegistro::partes(sectionKey_);
  bool abierta = false;
  bool borrado = false;
  const bool ok = AlmacenRegistro::modificar(classKey_, [&](NodoRegistro& arbol) {
    NodoRegistro* clave = arbol.buscar(partes);
    abierta = clave != nullptr;
    borrado = abierta && clave->quitarValor(valueKey_);
    return borrado;
  });
  if (!abierta)
    lanzar(kErrorRegistro, QStringLiteral("Failed to open key '%1',Section: '%2' for delete access")
                               .arg(classKey_)
                               .arg(sectionKey_));
  if (!ok || !borrado)
    lanzar(kErrorRegistro, QStringLiteral("Failed to delete registry Key: '%1',Section: '%2',Key: '%3")
                               .arg(classKey_)
                               .arg(sectionKey_, valueKey_));
  return true;
}

QVariant cRegistry::Value() {
  if (!esEsteEquipo()) return default_;
  AlmacenRegistro::Arbol arbol;
  if (!AlmacenRegistro::leer(classKey_, arbol)) return default_;
  const NodoRegistro* clave = arbol->buscar(AlmacenRegistro::partes(sectionKey_));
  const ValorRegistro* v = clave ? clave->valor(valueKey_) : nullptr;
  if (!v) return default_;
  valueType_ = v->tipo;
  switch (v->tipo) {
    case REG_SZ: return v->dato.toString();
    case REG_EXPAND_SZ: return ExpandEnvironment(v->dato.toString());
    case REG_MULTI_SZ: {
      QString t;
      for (const QString& item : v->dato.toStringList()) t += item + QChar(0);
      return t;
    }
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN: return v->dato.toInt();
    default: return v->dato.toByteArray();
  }
}

QString cRegistry::descripcionEscritura(const QVariant& v) const {
  return QStringLiteral("Failed to set registry value Key: '%1',Section: '%2',Key: '%3' to value: '%4'")
      .arg(classKey_)
      .arg(sectionKey_, valueKey_, ValorVB::aTexto(v).value_or(QString()));
}

void cRegistry::setValue(const QVariant& vValue) {
  if (!esEsteEquipo()) return;
  const QStringList partes = AlmacenRegistro::partes(sectionKey_);

  // What to store is decided by ValueType; the key is created even when the
  // value then turns out not to be writable.
  std::optional<ValorRegistro> nuevo;
  std::optional<ErrorVB> rechazo;
  switch (valueType_) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
      const auto texto = ValorVB::aTexto(vValue);
      if (!texto) {
        rechazo.emplace(vValue.metaType().id() == QMetaType::Nullptr ? 94 : 13, fuente(),
                        vValue.metaType().id() == QMetaType::Nullptr ? QStringLiteral("Invalid use of Null")
                                                                     : QStringLiteral("Type mismatch"));
        break;
      }
      const qsizetype p = texto->indexOf(QLatin1Char('%'));
      const bool expandible = p >= 0 && texto->indexOf(QLatin1Char('%'), p + 2) >= 0;
      nuevo = ValorRegistro::texto(*texto, expandible ? REG_EXPAND_SZ : REG_SZ);
      break;
    }
    case REG_BINARY:
      if (vValue.metaType().id() == QMetaType::QByteArray) nuevo = ValorRegistro::bytes(vValue.toByteArray());
      else rechazo.emplace(kErrorRegistro, fuente(), QStringLiteral("Application-defined or object-defined error"));
      break;
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN:
      // Both are stored little-endian, as the double-word type.
      if (const auto n = doblepalabra(vValue)) nuevo = ValorRegistro::numero(*n, REG_DWORD);
      break;
    default: rechazo.emplace(kErrorEscritura, fuente(), descripcionEscritura(vValue)); break;
  }

  bool aplicado = false;
  const bool ok = AlmacenRegistro::modificar(classKey_, [&](NodoRegistro& arbol) {
    aplicado = true;
    NodoRegistro* clave = arbol.buscar(partes);
    const bool creada = clave == nullptr;
    if (!clave) clave = &arbol.crear(partes);
    if (nuevo) clave->ponerValor(valueKey_, *nuevo);
    return creada || nuevo.has_value();
  });
  if (!ok) lanzar(aplicado ? kErrorEscritura : kErrorRegistro, descripcionEscritura(vValue));
  if (rechazo) throw *rechazo;
}

bool cRegistry::EnumerateValues(QStringList& sKeyNames, qint32& iKeyCount) const {
  sKeyNames.clear();
  iKeyCount = 0;
  AlmacenRegistro::Arbol arbol;
  AlmacenRegistro::leer(classKey_, arbol);
  const NodoRegistro* clave = arbol->buscar(AlmacenRegistro::partes(sectionKey_));
  if (!clave) return true;
  for (const auto& v : clave->valores()) sKeyNames << v.nombre;
  iKeyCount = static_cast<qint32>(sKeyNames.size());
  return true;
}

bool cRegistry::EnumerateSections(QStringList& sSect, qint32& iSectCount) const {
  sSect.clear();
  iSectCount = 0;
  AlmacenRegistro::Arbol arbol;
  AlmacenRegistro::leer(classKey_, arbol);
  const NodoRegistro* clave = arbol->buscar(AlmacenRegistro::partes(sectionKey_));
  if (!clave) return true;
  for (const auto& c : clave->claves()) sSect << c.nombre();
  iSectCount = static_cast<qint32>(sSect.size());
  return true;
}

void cRegistry::WriteClassValue(const QString& sValue) {
  classKey_ = HKEY_CLASSES_ROOT;
  setValue(sValue);
  const QString seccion = sectionKey_;
  classKey_ = HKEY_LOCAL_MACHINE;
  sectionKey_ = QStringLiteral("SOFTWARE\\Classes\\") + seccion;
  try {
    setValue(sValue);
  } catch (...) {
    sectionKey_ = seccion;
    throw;
  }
  sectionKey_ = seccion;
}

void cRegistry::CreateEXEAssociation(const QString& sExePath, const QString& sClassName,
                                     const QString& sClassDescription, const QString& sAssociation,
                                     const QString& sOpenMenuText, bool bSupportPrint, const QString& sPrintMenuText,
                                     bool bSupportNew, const QString& sNewMenuText, bool bSupportInstall,
                                     const QString& sInstallMenuText, qint32 lDefaultIconIndex) {
  QString ruta = sExePath.trimmed();
  if (!ruta.startsWith(QLatin1Char('"'))) ruta.prepend(QLatin1Char('"'));
  if (!ruta.endsWith(QLatin1Char('"')) || ruta.size() == 1) ruta.append(QLatin1Char('"'));
  const QString archivo = QStringLiteral("\"%1\"");

  valueType_ = REG_SZ;
  valueKey_.clear();
  auto escribir = [&](const QString& clave, const QString& valor) {
    sectionKey_ = clave;
    WriteClassValue(valor);
  };
  auto verbo = [&](const QString& nombre, const QString& texto, const QString& predeterminado,
                   const QString& opcion) {
    escribir(sClassName + QStringLiteral("\\shell\\") + nombre, texto.isEmpty() ? predeterminado : texto);
    escribir(sClassName + QStringLiteral("\\shell\\") + nombre + QStringLiteral("\\command"),
             ruta + QLatin1Char(' ') + (opcion.isEmpty() ? QString() : opcion + QLatin1Char(' ')) + archivo);
  };

  escribir(QLatin1Char('.') + sAssociation, sClassName);
  escribir(sClassName, sClassDescription);
  verbo(QStringLiteral("open"), sOpenMenuText, QStringLiteral("&Open"), QString());
  if (bSupportPrint) verbo(QStringLiteral("print"), sPrintMenuText, QStringLiteral("&Print"), QStringLiteral("/p"));
  if (bSupportInstall)
    verbo(QStringLiteral("add"), sInstallMenuText, QStringLiteral("&Install ") + sAssociation, QStringLiteral("/a"));
  if (bSupportNew) verbo(QStringLiteral("new"), sNewMenuText, QStringLiteral("&New"), QStringLiteral("/n"));
  if (lDefaultIconIndex > -1)
    escribir(sClassName + QStringLiteral("\\DefaultIcon"), ruta + QLatin1Char(',') + QString::number(lDefaultIconIndex));
}

void cRegistry::CreateAdditionalEXEAssociations(const QString& sClassName, const QVariantList& vItems) {
  if (vItems.size() % 3 != 0) return;
  sectionKey_ = sClassName;
  if (!KeyExists()) return;
  for (qsizetype i = 0; i + 2 < vItems.size(); i += 3) {
    const QString verbo = ValorVB::aTexto(vItems.at(i)).value_or(QString());
    valueType_ = REG_SZ;
    sectionKey_ = sClassName + QStringLiteral("\\shell\\") + verbo;
    valueKey_.clear();
    try {
      WriteClassValue(ValorVB::aTexto(vItems.at(i + 1)).value_or(QString()));
    } catch (const ErrorVB&) {
    }
    sectionKey_ = sClassName + QStringLiteral("\\shell\\") + verbo + QStringLiteral("\\command");
    valueKey_.clear();
    try {
      WriteClassValue(ValorVB::aTexto(vItems.at(i + 2)).value_or(QString()));
    } catch (const ErrorVB&) {
    }
  }
}

QVariant cRegistry::ValueEx(qint32& eKey, QString& sSectionKey, QString& sValueKey, qint32& eValueType,
                            QVariant& vDefault) {
  classKey_ = eKey;
  sectionKey_ = sSectionKey;
  valueKey_ = sValueKey;
  valueType_ = eValueType;
  default_ = vDefault;
  return Value();
}

void cRegistry::setValueEx(qint32& eKey, QString& sSectionKey, QString& sValueKey, qint32& eValueType,
                           QVariant& vDefault, QVariant& NewValue) {
  classKey_ = eKey;
  sectionKey_ = sSectionKey;
  valueKey_ = sValueKey;
  valueType_ = eValueType;
  default_ = vDefault;
  if (valueType_ == REG_SZ && ValorVB::aTexto(NewValue).value_or(QString()).isEmpty()) NewValue = default_;
  setValue(NewValue);
}
