#pragma once
#include <QString>

// What a card's Local_LlenarForm receives. Callers that pass only the key
// leave the rest at the card's defaults.
struct ArgumentosLlenarForm {
  QString id;                 // key of the record to load
  bool vAgregar = false;      // prepare a new record with this code
  bool AvisarError = true;    // the card may show its own error messages
  bool LlenarCampos = true;   // fill the fields
  // The second key of a card whose codes repeat (the ambient of a table);
  // empty: the first record of the code.
  QString ambito;
  // Set by the card when reading failed with an error, as opposed to a
  // record that does not exist.
  bool ErrorAlAbrir = false;
  // Set by the card when the user gave up in a question it asked while
  // loading: nothing is to be told.
  bool Cancelado = false;
};
