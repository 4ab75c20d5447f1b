#pragma once
#include "RegistroServicios.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

class QObject;

// The record-card framework's pickers that the application object
// publishes: the search window over a query, the pick-one-row window, a
// card opened from a combo box, and the standard look-up query of a card.
// Until the framework installs its own, the windows say they are not
// available and the look-up query is empty.
class ServiciosBusquedaFichas {
 public:
  // What a search window is asked for.
  struct PeticionBusqueda {
    QString sql;
    QString anchosColumnas;
    QObject* origen = nullptr;
    QString ordenClave;
    QString titulo;
  };

  // A card opened from a combo box.
  struct PeticionFichaCombo {
    QObject* formulario = nullptr;
    QObject* combo = nullptr;
    qint32 ficha = -1;
    QString sqlLlenar;
    QString claveLlenar;
    bool registroUnico = false;
    bool permitirEditar = true;
    bool permitirEliminar = true;
    bool permitirAgregar = true;
    bool soloValidos = false;
    bool modoLigero = false;
    bool noPreguntar = false;
    QString sugerirCodigo;
    bool comboPuedeVacio = false;
    bool cerrarAlGuardar = false;
  };

  // What a pick-one-row window is asked for.
  struct PeticionElemento {
    QString campoClave;
    QString sqlLlenar;
    QString titulo;
    bool permitirBuscar = true;
    QString sqlBusqueda;
    bool permitirTodos = false;
    bool obligarEleccion = false;
    QString prompt;          // the question above the list
    QString codigoInicial;   // the element chosen when the window opens
    bool llenarAsincrono = false;
    QObject* padre = nullptr;
  };

  virtual ~ServiciosBusquedaFichas() = default;

  // basVentanaBusqueda.MostrarVentanaBusqueda: true and the chosen key in
  // resultado; numeroRegistros gets the rows shown when given.
  virtual bool MostrarVentanaBusqueda(const PeticionBusqueda& peticion, QString& resultado,
                                      qint32* numeroRegistros);
  // ZelC_PedirElementos.FormPedirElemento: true and the chosen code.
  virtual bool FormPedirElemento(const PeticionElemento& peticion, QString& codigo);
  // ZelC_Campos.AbrirFichaCombo.
  virtual void AbrirFichaCombo(const PeticionFichaCombo& peticion);
  // Fichas.CadenaBusquedaFicha with the filter text given; empty when the
  // card has no look-up query. extra4 carries the caller's conditions as a
  // FiltrosBusqueda (vecinos/FiltroBusqueda.h), never as SQL text.
  virtual QString CadenaBusquedaFicha(qint32 ficha, const QString& clave, bool soloActivos,
                                      const QString& textoFiltro, const QVariant& extra1, const QVariant& extra2,
                                      const QVariant& extra3, const QVariant& extra4);
};
