#pragma once
#include <QString>

#include <map>
#include <memory>

#include "ServiciosLecturaConteo.h"

class clsDB;
class clsDatosTransporteXML;

// The count files of a data collector read through the count reader window
// for the goods and physical count windows: the rows come back in file
// order, and the file is registered as applied only once the caller says
// its rows were kept.
class LecturaConteoVentana : public ServiciosLecturaConteo {
 public:
  // db: the connection files are checked and registered on (null: the
  // application's).
  explicit LecturaConteoVentana(clsDB* db = nullptr);
  ~LecturaConteoVentana() override;

  static void Instalar();

  bool Disponible() const override { return true; }
  bool LeerArchivo(QWidget* dueno, QList<FilaConteo>& filas, QString& referencia, QString& error) override;
  void RegistrarAplicado(const QString& referencia) override;

  // For the tests: the package read instead of asking the user.
  QString RutaPaquete;

 private:
  clsDB* db() const;
  clsDB* db_;
  // The files read and not yet registered, by their instance.
  std::map<QString, std::unique_ptr<clsDatosTransporteXML>> leidos_;
};
