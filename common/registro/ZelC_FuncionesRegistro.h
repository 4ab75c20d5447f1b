#pragma once
#include "ZelVuzazirExport.h"

#include <QString>
#include <QVariant>

#include "registro/ERegistryClassConstants.h"
#include "registro/ERegistryValueTypes.h"
#include "registro/ValorAusente.h"
#include "registro/enumTipoDatos.h"

// The settings every program keeps in the registry: under
// "SOFTWARE\<company>\<product>\<section>" for one program, or
// "SOFTWARE\<company>\Base\<section>" for those all programs share. Values
// are written as text; numbers are read back from that text.
//
// The functions named after the common-functions object's members take the
// company and product names that object holds.
class ZEL_VUZAZIR_EXPORT ZelC_FuncionesRegistro {
 public:
  // "SOFTWARE\" + company + "\" + (Base or product) + section, where a
  // section that does not begin with "\" gets one in front.
  static QString RutaClave(const QString& compania, const QString& producto, const QString& SubClave,
                           bool EnBase = false);

  // True when the key exists. Valor receives the value (or PorDeFecto when
  // the value is missing); when the key is missing Valor becomes PorDeFecto
  // and the result is False. With eNumerico a value that is not a number, or
  // does not fit in 32 bits, also gives PorDeFecto.
  static bool LeerValor(const QString& compania, const QString& producto, const QString& SubClave,
                        const QString& NombreValor, QVariant& Valor, enumTipoDatos Tipo,
                        const QVariant& PorDeFecto = ValorAusente::marcador(), qint32 RootKey = HKEY_LOCAL_MACHINE,
                        bool EnBase = false);
  // Writes the value as a text value, creating the key; False on any failure.
  static bool GuardarValor(const QString& compania, const QString& producto, const QString& SubClave,
                           const QString& NombreValor, const QVariant& Valor, enumTipoDatos Tipo,
                           qint32 RootKey = HKEY_LOCAL_MACHINE, bool EnBase = false);

  static bool Registro_GetValor(const QString& compania, const QString& producto, const QString& SubClave,
                                const QString& NombreValor, QVariant& Valor, enumTipoDatos Tipo,
                                const QVariant& PorDeFecto = ValorAusente::marcador(),
                                qint32 RootKey = HKEY_LOCAL_MACHINE, bool EnBase = false);
  static bool Registro_SetValor(const QString& compania, const QString& producto, const QString& SubClave,
                                const QString& NombreValor, const QVariant& Valor, enumTipoDatos Tipo,
                                qint32 RootKey = HKEY_LOCAL_MACHINE, bool EnBase = false);

  // Any key under a root. Always True; ValueData is left as it was when
  // there is neither a value nor a default. Errors are not caught.
  static bool RegTool5_GetKeyValue(qint32 KeyRoot, const QString& KeyName, const QString& ValueName,
                                   QVariant& ValueData, const QVariant& PorDeFecto = ValorAusente::marcador(),
                                   bool Buscar64Bit = false, qint32 Tipo = REG_NONE);
  static bool RegTool5_UpdateKey(qint32 KeyRoot, const QString& KeyName, const QString& ValueName,
                                 const QVariant& ValueData, bool Buscar64Bit = false, qint32 Tipo = REG_SZ);
  // True when the key is gone afterwards (also when it never was there).
  static bool RegTool5_DeleteKey(qint32 KeyRoot, const QString& KeyName, bool Buscar64Bit = false);
};
