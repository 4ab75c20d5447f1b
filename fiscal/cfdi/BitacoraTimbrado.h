#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class clsFileLog;

// The step log of a stamping or cancelling run: a step opens a line with
// its caption and its outcome ends it with " ...OK" or " ...ERROR"; other
// lines stand alone. Every line also goes to the trace file
// "VELMORA_CFDI_TIMBRADOTRACE.txt" in the user's documents, where the
// providers' answers are added too. Nothing written here holds a password
// or a key.
class BitacoraTimbrado {
 public:
  static const QString kArchivoTraza;

  // `alCambiar` sees the whole log after every change (the window's box);
  // without a trace file name nothing is written to disk.
  explicit BitacoraTimbrado(std::function<void(const QString&)> alCambiar = {},
                            const QString& archivoTraza = kArchivoTraza);
  ~BitacoraTimbrado();

  void Paso(const QString& titulo);
  // Ends the open step; gives its outcome back.
  bool Fin(bool ok);
  void Linea(const QString& texto);
  // Only to the trace file, as a new dated line.
  void Traza(const QString& texto);
  bool Escribir();

  const QStringList& Lineas() const { return lineas_; }
  QString Texto() const { return lineas_.join(u'\n'); }

 private:
  void avisar();
  std::function<void(const QString&)> alCambiar_;
  std::unique_ptr<clsFileLog> traza_;
  QStringList lineas_;
  bool pasoAbierto_ = false;
};
