#pragma once
#include <QString>
#include <QStringList>

#include "configuracion/ConfiguracionImpresoraFiscal.h"

class clsDB;
class clsOpcionManager;
class clsZelVuzazir;

// Saving what the options window shows. Everything the user must correct
// is checked before anything is written, so a refused save leaves every
// stored setting as it was; then the settings are written in one pass, and
// the electronic invoice's key files and password after them.
class GuardadoOpcionesImpresoraFiscal {
 public:
  // The key files chosen and the two password boxes of the electronic
  // invoice; the files are read only when saving.
  struct FirmaCFDI {
    QString ArchivoCER;
    QString ArchivoKEY;
    QString Clave;
    QString ClaveRepetida;
  };

  enum class Falla {
    Ninguna,
    FaltaUnArchivo,
    ClavesDistintas,
    FaltaCalle,
    FaltaRegimen,
    FaltaCodigoPostal,
    // The issuer's state is one of the three fields the window says are
    // required, and the place of issue of every invoice.
    FaltaEstado,
    Escritura,  // a store refused a value
  };

  // What the user must correct first; only the electronic-invoice type
  // has anything to check.
  static Falla Revisar(const ConfiguracionImpresoraFiscal& c, const FirmaCFDI& firma);
  static QString TextoFalla(Falla f);

  struct Resultado {
    Falla falla = Falla::Ninguna;
    bool ArchivosGuardados = false;
    bool ClaveGuardada = false;
  };
  // Revisar, then (only when it passes) the one write of every setting,
  // then the key files and the sealed password. The queue rule applies
  // first: a workstation that sends to the queue does not share a printer.
  static Resultado Guardar(ConfiguracionImpresoraFiscal& c, const FirmaCFDI& firma, clsZelVuzazir& zel,
                           clsOpcionManager& opciones, clsDB* db);
};
