#pragma once
#include <QHash>
#include <QString>
#include <QVariant>

#include "opciones/enumIndiceOpcionesSistema.h"

class clsOpcionManager;
class clsZelVuzazir;

// Reads and writes the settings of an options page straight from and to
// the registry (EnVivo), remembering what each one held when it was read or
// last written. A write of a value that did not change is skipped, so saving
// a page never overwrites what another program changed meanwhile in a
// setting the user did not touch.
//
// A refused write raises ErrorVB kErrorGuardarOpciones with the given source
// and "Error al intentar guardar opciones del sistema".
class CambiosOpciones {
 public:
  static constexpr int kErrorGuardarOpciones = -2147221249;  // 0x800400FF
  static constexpr int kCadenaErrorGuardar = 35389;

  CambiosOpciones() = default;
  CambiosOpciones(clsOpcionManager* opciones, clsZelVuzazir* zel, QString fuente);

  qint32 Numero(enumIndiceOpcionesSistema indice);
  QString Texto(enumIndiceOpcionesSistema indice);
  void GuardarNumero(qint32 valor, enumIndiceOpcionesSistema indice);
  void GuardarTexto(const QString& valor, enumIndiceOpcionesSistema indice);

  // A numeric value under a section of the program's key (HKEY_LOCAL_MACHINE).
  qint32 RegistroNumero(const QString& seccion, const QString& nombre, qint32 predeterminado);
  void GuardarRegistroNumero(const QString& seccion, const QString& nombre, qint32 valor);

  [[noreturn]] void fallar() const;

 private:
  bool igualAlConocido(const QString& clave, const QVariant& valor) const;

  clsOpcionManager* opciones_ = nullptr;
  clsZelVuzazir* zel_ = nullptr;
  QString fuente_;
  QHash<QString, QVariant> conocidos_;
};
