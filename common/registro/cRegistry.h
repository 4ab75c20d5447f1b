#pragma once
#include "ZelVuzazirExport.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "registro/ERegistryClassConstants.h"
#include "registro/ERegistryValueTypes.h"

// Reads and writes settings in the system's registry (see AlmacenRegistro for
// where it is kept). The caller sets where a value lives (ClassKey,
// SectionKey, ValueKey), how it is written (ValueType) and what a missing
// value reads as (Default), then reads or assigns Value or calls one of the
// key operations. Nothing stays open between calls.
//
// Key paths take "\" or "/" between levels; keys and value names are matched
// without regard to case. Failures are raised as ErrorVB with the source
// "Zel_Vuzazir.cRegistry"; reads of missing keys or values never raise, they
// give Default. Modo64 is kept for callers that set it: there is only one
// view of the registry here.
class ZEL_VUZAZIR_EXPORT cRegistry {
 public:
  // Error numbers callers test.
  static constexpr int kErrorRegistro = 26001;
  static constexpr int kErrorEscritura = -2147194455;            // 0x800469A9
  static constexpr int kErrorEnumeracion = -2147194454;          // 0x800469AA
  static constexpr int kErrorListaAsociaciones = -2147194452;    // 0x800469AC
  static constexpr int kErrorClaseSinDefinir = -2147194451;      // 0x800469AD
  static QString fuente();

  void setModo64(const bool& Valor) { modo64_ = Valor; }
  bool Modo64() const { return modo64_; }

  // Empty for this computer, else "\\" and the computer's name. This system
  // has no remote registry: reads under another computer give Default and
  // writes do nothing ("\\.", "\\localhost" and this computer's own name
  // count as this computer).
  QString Machine() const { return machine_; }
  void setMachine(const QString& sMachine);

  bool KeyExists() const;
  bool CreateKey();
  // Removes SectionKey, which must have no sub-keys left.
  bool DeleteKey();
  bool DeleteValue();

  // Reading sets ValueType to the stored type. REG_SZ reads as text,
  // REG_EXPAND_SZ as text with its %variables% expanded, REG_MULTI_SZ as one
  // text with a NUL after every item, the double-word types as 32-bit
  // numbers, every other type as bytes.
  QVariant Value();
  // Writes with ValueType: REG_SZ/REG_EXPAND_SZ store the value as text
  // (REG_EXPAND_SZ when it holds two "%" that are not side by side),
  // REG_BINARY needs a QByteArray, the double-word types store whole numbers
  // that fit in 32 bits and ignore anything else; other types raise.
  void setValue(const QVariant& vValue);

  // The names under SectionKey, first name at index 0; a missing key gives
  // none and True.
  bool EnumerateValues(QStringList& sKeyNames, qint32& iKeyCount) const;
  bool EnumerateSections(QStringList& sSect, qint32& iSectCount) const;

  // Registers a file type for a program under HKEY_CLASSES_ROOT and under
  // HKEY_LOCAL_MACHINE\SOFTWARE\Classes.
  void CreateEXEAssociation(const QString& sExePath, const QString& sClassName, const QString& sClassDescription,
                            const QString& sAssociation, const QString& sOpenMenuText = QStringLiteral("&Open"),
                            bool bSupportPrint = false, const QString& sPrintMenuText = QStringLiteral("&Print"),
                            bool bSupportNew = false, const QString& sNewMenuText = QStringLiteral("&New"),
                            bool bSupportInstall = false, const QString& sInstallMenuText = QString(),
                            qint32 lDefaultIconIndex = -1);
  // Adds verbs to a registered class: vItems holds name, menu text and
  // command for each verb. Never raises: a wrong list or an unknown class
  // writes nothing, a failed write is skipped.
  void CreateAdditionalEXEAssociations(const QString& sClassName, const QVariantList& vItems);

  ERegistryValueTypes ValueType() const { return static_cast<ERegistryValueTypes>(valueType_); }
  void setValueType(qint32 eValueType) { valueType_ = eValueType; }
  ERegistryClassConstants ClassKey() const { return static_cast<ERegistryClassConstants>(classKey_); }
  void setClassKey(qint32 eKey) { classKey_ = eKey; }
  QString SectionKey() const { return sectionKey_; }
  void setSectionKey(const QString& sSectionKey) { sectionKey_ = sSectionKey; }
  QString ValueKey() const { return valueKey_; }
  void setValueKey(const QString& sValueKey) { valueKey_ = sValueKey; }
  QVariant Default() const { return default_; }
  void setDefault(const QVariant& vDefault) { default_ = vDefault; }

  // Sets the five properties and reads Value.
  QVariant ValueEx(qint32& eKey, QString& sSectionKey, QString& sValueKey, qint32& eValueType, QVariant& vDefault);
  // Sets the five properties and writes NewValue; an empty text written as
  // REG_SZ is replaced by Default, and the caller's NewValue receives it.
  void setValueEx(qint32& eKey, QString& sSectionKey, QString& sValueKey, qint32& eValueType, QVariant& vDefault,
                  QVariant& NewValue);

 private:
  void WriteClassValue(const QString& sValue);
  static QString ExpandEnvironment(const QString& texto);
  bool esEsteEquipo() const;
  QString descripcionEscritura(const QVariant& v) const;
  [[noreturn]] void lanzar(int numero, const QString& descripcion) const;

  qint32 classKey_ = 0;
  QString sectionKey_;
  QString valueKey_;
  qint32 valueType_ = REG_NONE;
  QVariant default_;
  QString machine_;
  bool modo64_ = false;
};
