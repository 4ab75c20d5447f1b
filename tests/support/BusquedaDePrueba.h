#pragma once
// A search window for the tests: it runs the query it is given on the
// database, notes the request, and chooses the only row, or the row the test
// scripted when there are several (none when told to cancel).
#include <QString>
#include <vector>

#include "clsDB.h"
#include "clsRecordset.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "ServicioPrestado.h"

class BusquedaDePrueba : public ServicioVentanaBusqueda {
 public:
  explicit BusquedaDePrueba(clsDB* db = nullptr) : db_(db) { PrestarServicio<ServicioVentanaBusqueda>(this); }
  ~BusquedaDePrueba() override { RegistroServicios::Retirar<ServicioVentanaBusqueda>(); }

  // With several rows: the row to choose (from 0); -1 cancels.
  int filaElegida = 0;
  // Without a database: the key to answer.
  QString respuesta;

  std::vector<PeticionVentanaBusqueda> peticiones;
  std::vector<QStringList> filas;  // first field of each row, per request

  bool MostrarVentanaBusqueda(const PeticionVentanaBusqueda& p, QString& Resultado,
                              qint32& TotalRegistros) override {
    peticiones.push_back(p);
    Resultado.clear();
    TotalRegistros = 0;
    if (!db_) {
      Resultado = respuesta;
      TotalRegistros = respuesta.isEmpty() ? 0 : 1;
      filas.push_back({respuesta});
      return true;
    }
    clsRecordset rs;
    if (!db_->AbrirRs(rs, p.vSQL)) return false;
    QStringList primeras;
    for (; !rs.Eof(); rs.MoveNext()) primeras << rs.Valor(0).toString();
    filas.push_back(primeras);
    TotalRegistros = static_cast<qint32>(primeras.size());
    if (primeras.size() == 1) Resultado = primeras.first();
    else if (filaElegida >= 0 && filaElegida < primeras.size()) Resultado = primeras.at(filaElegida);
    return true;
  }

 private:
  clsDB* db_;
};
