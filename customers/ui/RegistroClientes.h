#pragma once

// Registers the customers' record cards, look-up queries and services with
// the framework, at start-up.
void RegistrarClientes();
