#pragma once
#include <QByteArray>
#include <QString>

#include <vector>

#include "opciones/AvisoRegDat.h"

class clsZelVuzazir;

// The registry script "Reg.dat" that an installation drops into the common
// data folder to preset the program's settings. It is applied once: until
// every write of it has succeeded, each start tries again, and afterwards
// "Inicializado" in the program key says it is done.
//
// The file comes from outside the program, so it may only write below the
// program's own key, under HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER; any other
// key is refused with everything under it. Only quoted text values are
// written, exactly as quoted (nothing is unescaped). A value for a secret
// setting is stored sealed, never readable.
class ImportadorRegDat {
 public:
  enum class Resultado {
    eYaImportado,  // "Inicializado" is "1": nothing to do
    eSinArchivo,   // no file: nothing to do now, tried again at the next start
    eImportado,    // applied and marked as done
    eInterrumpido  // a write failed: stopped there, tried again at the next start
  };

  static QString nombreArchivo() { return QStringLiteral("Reg.dat"); }

  ImportadorRegDat(clsZelVuzazir& zel, QString compania, QString producto);

  // The whole first-run step. Raises the file reader's error when the file
  // exists but cannot be read. Lines left out are logged as a warning.
  Resultado importarSiCorresponde();

  // Applies a script; false when a write failed (the lines after it are not
  // applied).
  bool aplicar(const QString& texto);

  // UTF-16 and UTF-8 files are told by their byte-order mark; anything else
  // is the single-byte text older installers wrote.
  static QString decodificar(const QByteArray& bytes);

  QString rutaArchivo() const;
  const std::vector<AvisoRegDat>& avisos() const { return avisos_; }

 private:
  bool esClaveDelPrograma(const QString& ruta) const;
  bool escribir(int linea, qint32 raiz, const QString& ruta, const QString& nombre, QString valor);
  void avisar(int linea, AvisoRegDat::Motivo motivo, const QString& detalle);
  void registrarAvisos();

  clsZelVuzazir& zel_;
  QString compania_;
  QString producto_;
  std::vector<AvisoRegDat> avisos_;
};
