#include "registro/ZelC_FuncionesRegistro.h"

#include "errores/ErrorVB.h"
#include "registro/ValorVB.h"
#include "registro/cRegistry.h"

QString ZelC_FuncionesRegistro::RutaClave(const QString& compania, const QString& producto, const QString& SubClave,
                                          bool EnBase) {
  QString ruta = QStringLiteral("SOFTWARE\\") + compania + QLatin1Char('\\') +
                 (EnBase ? QStringLiteral("Base") : producto);
  if (!SubClave.startsWith(QLatin1Char('\\'))) ruta += QLatin1Char('\\');
  return ruta + SubClave;
}

bool ZelC_FuncionesRegistro::LeerValor(const QString& compania, const QString& producto, const QString& SubClave,
                                       const QString& NombreValor, QVariant& Valor, enumTipoDatos Tipo,
                                       const QVariant& PorDeFecto, qint32 RootKey, bool EnBase) {
  cRegistry reg;
  reg.setClassKey(RootKey);
  reg.setSectionKey(RutaClave(compania, producto, SubClave, EnBase));
  if (!reg.KeyExists()) {
    Valor = PorDeFecto;
    return false;
  }
  reg.setDefault(PorDeFecto);
  reg.setValueKey(NombreValor);
  Valor = reg.Value();
  if (Tipo == eNumerico) {
    const auto n = ValorVB::aEntero32(Valor);
    Valor = n ? QVariant(*n) : PorDeFecto;
  }
  return true;
}

bool ZelC_FuncionesRegistro::GuardarValor(const QString& compania, const QString& producto, const QString& SubClave,
                                          const QString& NombreValor, const QVariant& Valor, enumTipoDatos Tipo,
                                          qint32 RootKey, bool EnBase) {
  QString texto;
  if (Tipo == eCadena || Tipo == eNumerico) {
    const auto t = ValorVB::aTexto(Valor);
    if (!t) return false;
    texto = *t;
  }
  try {
    cRegistry reg;
    reg.setClassKey(RootKey);
    reg.setSectionKey(RutaClave(compania, producto, SubClave, EnBase));
    if (!reg.KeyExists()) reg.CreateKey();
    reg.setValueKey(NombreValor);
    reg.setValueType(REG_SZ);
    reg.setValue(texto);
    return true;
  } catch (const ErrorVB&) {
    return false;
  }
}

bool ZelC_FuncionesRegistro::Registro_GetValor(const QString& compania, const QString& producto,
                                               const QString& SubClave, const QString& NombreValor, QVariant& Valor,
                                               enumTipoDatos Tipo, const QVariant& PorDeFecto, qint32 RootKey,
                                               bool EnBase) {
  return LeerValor(compania, producto, SubClave, NombreValor, Valor, Tipo, PorDeFecto, RootKey, EnBase);
}

bool ZelC_FuncionesRegistro::Registro_SetValor(const QString& compania, const QString& producto,
                                               const QString& SubClave, const QString& NombreValor,
                                               const QVariant& Valor, enumTipoDatos Tipo, qint32 RootKey,
                                               bool EnBase) {
  return GuardarValor(compania, producto, SubClave, NombreValor, Valor, Tipo, RootKey, EnBase);
}

bool ZelC_FuncionesRegistro::RegTool5_GetKeyValue(qint32 KeyRoot, const QString& KeyName, const QString& ValueName,
                                                  QVariant& ValueData, const QVariant& PorDeFecto, bool Buscar64Bit,
                                                  qint32 Tipo) {
  Q_UNUSED(Tipo);
  cRegistry reg;
  reg.setModo64(Buscar64Bit);
  reg.setClassKey(KeyRoot);
  reg.setSectionKey(KeyName);
  reg.setDefault(PorDeFecto);
  if (reg.KeyExists()) {
    reg.setValueKey(ValueName);
    const QVariant leido = reg.Value();
    if (!ValorAusente::es(leido)) ValueData = leido;
  } else if (!ValorAusente::es(PorDeFecto)) {
    ValueData = PorDeFecto;
  }
  return true;
}

bool ZelC_FuncionesRegistro::RegTool5_UpdateKey(qint32 KeyRoot, const QString& KeyName, const QString& ValueName,
                                                const QVariant& ValueData, bool Buscar64Bit, qint32 Tipo) {
  cRegistry reg;
  reg.setModo64(Buscar64Bit);
  reg.setClassKey(KeyRoot);
  reg.setSectionKey(KeyName);
  try {
    if (!reg.KeyExists()) reg.CreateKey();
  } catch (const ErrorVB&) {
    return false;
  }
  try {
    reg.setValueKey(ValueName);
    reg.setValueType(Tipo);
    reg.setValue(ValueData);
    return true;
  } catch (const ErrorVB&) {
    return false;
  }
}

bool ZelC_FuncionesRegistro::RegTool5_DeleteKey(qint32 KeyRoot, const QString& KeyName, bool Buscar64Bit) {
  cRegistry reg;
  reg.setModo64(Buscar64Bit);
  reg.setClassKey(KeyRoot);
  reg.setSectionKey(KeyName);
  if (!reg.KeyExists()) return true;
  try {
    return reg.DeleteKey();
  } catch (const ErrorVB&) {
    return false;
  }
}
