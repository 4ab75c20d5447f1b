#pragma once
#include <QString>

class QWidget;
class clsDB;

// The prompt that asks for one element of a table, or for all of them,
// before a report or a batch operation (the element prompt frmPedirItem).
class ZelC_PedirElementos {
 public:
  static constexpr const char* kSinElementos = "No se encontraron elementos registrados en la Base de Datos";

  struct Peticion {
    // The key column and the table (or query) of the codes.
    QString CampoClave;
    QString CadenaLlenado;
    QString TituloElemento;
    // A search button with this query.
    bool PermitirBusquedaElemento = false;
    QString CadenaBusquedaElemento;
    // All elements, without asking.
    bool PermitirTodosLosElementos = false;
    // "All" cannot be chosen; a table with one code answers it at once.
    bool ObligarAEscoger = false;
    QString Prompt;
    QString CodigoInicial;
    bool NoLlenar = false;
    bool LlenarAsincrono = false;
    QWidget* Padre = nullptr;
    clsDB* db = nullptr;
  };

  // True when an answer was given: vCodigo then holds the chosen code, or
  // is empty for all the elements. False when the table is empty (after a
  // warning), when it could not be read, or when the user cancelled.
  static bool FormPedirElemento(QString& vCodigo, const Peticion& peticion);
};
