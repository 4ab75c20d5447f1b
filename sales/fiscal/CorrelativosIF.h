#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// The counters of the fiscal printers (CorrelativosIF): per printer serial
// and document kind the last number the printer gave, and whether the user
// must be asked for the next one.
class CorrelativosIF {
 public:
  explicit CorrelativosIF(clsDB& db) : db_(db) {}

  // The stored last number of the serial and kind (-1 for a row not yet
  // made) and whether the next must be asked; false when unreadable.
  bool Numero(const QString& serial, qint32 tipo, qint32& numero, bool* preguntar = nullptr);
  // Sets the last number, making the row when missing; asking is over.
  bool Guardar(const QString& serial, qint32 tipo, qint32 numero);
  // The next document of the kind must be asked for.
  bool MarcarSolicitarProximo(const QString& serial, qint32 tipo);
  // The number of the document just printed when the printer gave none:
  // the stored one plus one, asked of the user when the row says so (the
  // proposal shown); -1 when cancelled or unreadable.
  qint32 ObtenerNumeroFiscal(const QString& serial, qint32 tipo);

 private:
  bool AsegurarFila(const QString& serial, qint32 tipo);
  clsDB& db_;
};
